// people/windows/Verze3Window.cpp - the conversion of version-3 data (TFrmVerze3).
#include "people/windows/Verze3Window.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "forms/WindowGeometry.h"
#include "people/V3Persons.h"
#include "platform/db/Connection.h"
#include "platform/ui/CheckGroup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace caelivo {

namespace {

// Top and left have named settings here; the last two fields stay empty.
const WindowGeometryKeys kVerze3Geometry{QStringLiteral("Verze3Top"), QStringLiteral("Verze3Left"), {}, {}};

const QString kBackupFolder = QStringLiteral("verze3");

// An unset or empty variable gives an empty string, which lastExisting passes over. On Windows the
// value's backslashes become slashes first, so PROGRAMFILES holding C:\Program Files gives
// C:/Program Files/Caelivo/Vyklad for the sets.
QString environmentFolder(const char* variable, const QString& below)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) return {};
    return QDir::cleanPath(QDir::fromNativeSeparators(value) + QLatin1Char('/') + below);
}

// The later existing candidate wins.
QString lastExisting(const QStringList& candidates)
{
    // Stays empty when no candidate is an existing directory, and callers read that as not found.
    QString found;
    for (const QString& c : candidates)
        if (!c.isEmpty() && QFileInfo(c).isDir()) found = c;
    return found;
}

// A value that does not read as a date is shown as it stands in the file, so the user still sees
// what the row holds. Hours and minutes are padded to two digits: 7 hours 5 minutes shows as
// 07:05.
QString previewDate(const V3Packet& persons, int row, int field)
{
    const std::optional<double> moment = persons.dateTime(row, field);
    if (!moment) return persons.raw(row, field);
    const CalendarMoment m = DecodeDateTime(*moment);
    return FormatShortDate(QDate(m.year, m.month, m.day)) +
           QStringLiteral(" %1:%2").arg(m.hour, 2, 10, QLatin1Char('0')).arg(m.minute, 2, 10, QLatin1Char('0'));
}

// One line with the file name, the converted and the skipped count, then one indented line per
// reason. The keys of the reasons are phrase numbers, so their wording follows the interface
// language. Button2Click joins these texts into its closing message.
QString tallyText(const QString& file, const V3Tally& tally)
{
    QString text = PhraseText(2345).arg(file).arg(tally.converted).arg(tally.skipped);
    for (auto it = tally.reasons.constBegin(); it != tally.reasons.constEnd(); ++it)
        text += QStringLiteral("\n    ") + PhraseText(it.key()) + QStringLiteral(": ") + QString::number(it.value());
    return text;
}

// A DbError carries its message as a QString and is asked first; other exceptions have just the
// bytes of what(), read in the local 8-bit encoding.
QString causeOf(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e)) return db->message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

// The folder found must also pass IsV3Folder, otherwise the result is empty and the window starts
// with its persons and numerology choices off.
QString FindV3DataFolder()
{
    const QString folder =
        lastExisting({environmentFolder("USERPROFILE", QStringLiteral("AppData/Local/VirtualStore/ProgramFiles/Caelivo")),
                      environmentFolder("USERPROFILE", QStringLiteral("AppData/Local/VirtualStore/Program Files (x86)/Caelivo"))});
    return IsV3Folder(folder) ? folder : QString();
}

// Without a data folder no sets are looked for, even if the one under the program files exists.
// With both present, Vyklad inside the data folder wins because it is listed last.
QString FindV3SetsFolder(const QString& dataFolder)
{
    if (dataFolder.isEmpty()) return {};
    return lastExisting({environmentFolder("PROGRAMFILES", QStringLiteral("Caelivo/Vyklad")),
                         V3FilePath(dataFolder, QStringLiteral("Vyklad"))});
}

// Gives bare file names, not paths; Button2Click joins them to V3SetsFolder again when it reads
// the sets.
QStringList ListV3InterpretationFiles(const QString& folder)
{
    // QDir takes an empty path as the current directory, so without this return the XML files of
    // the working directory would be offered as sets.
    if (folder.isEmpty()) return {};
    QStringList files;
    const QStringList all = QDir(folder).entryList(QDir::Files);
    for (const QString& f : all)
        if (f.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) files << f;
    // Czech collation instead of comparing character codes, so that accented names sort beside
    // their plain letters and "ch" comes after "h".
    QCollator collator(QLocale(QLocale::Czech));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return files;
}

TFrmVerze3::TFrmVerze3(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FrmVerze3"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto label = [this](const char* name) { return named(new QLabel(this), name); };
    Label1 = label("Label1");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(90);
    Button1 = named(new QPushButton(this), "Button1");
    Label2 = label("Label2");
    Grid1 = named(new QTableWidget(0, 2, this), "Grid1");
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->verticalHeader()->hide();
    Grid1->setColumnWidth(0, 450);
    Grid1->setColumnWidth(1, 150);
    Label3 = label("Label3");
    CheckOsoby = named(new QCheckBox(this), "CheckOsoby");
    Label5 = label("Label5");
    CheckAstro = named(new QCheckBox(this), "CheckAstro");
    // It mirrors the set list and is not clicked itself.
    CheckAstro->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without focus the keyboard cannot toggle it either. Its state is set from code, by
    // CheckGroupAstroCheckBoxChange and by the resets in FormShow and Button1Click.
    CheckAstro->setFocusPolicy(Qt::NoFocus);
    CheckGroupAstro = named(new ui::CheckGroup(this), "CheckGroupAstro");
    CheckGroupAstro->setColumns(3);
    // The numerology controls are children of this box, so enabling or disabling Panel3 switches
    // them together.
    Panel3 = named(new QGroupBox(this), "Panel3");
    Label4 = named(new QLabel(Panel3), "Label4");
    CheckNumera = named(new QCheckBox(Panel3), "CheckNumera");
    RadioNumera = named(new QGroupBox(Panel3), "RadioNumera");
    RadioNumeraItem0 = named(new QRadioButton(RadioNumera), "RadioNumeraItem0");
    RadioNumeraItem1 = named(new QRadioButton(RadioNumera), "RadioNumeraItem1");
    // One of the two must be on from the start, as Button2Click passes language 1 for
    // RadioNumeraItem1 and 0 otherwise.
    RadioNumeraItem0->setChecked(true);
    Button2 = named(new QPushButton(this), "Button2");
    Button3 = named(new QPushButton(this), "Button3");
    Label6 = label("Label6");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);

    auto* radios = new QHBoxLayout(RadioNumera);
    radios->addWidget(RadioNumeraItem0);
    radios->addWidget(RadioNumeraItem1);
    auto* numerology = new QGridLayout(Panel3);
    numerology->addWidget(Label4, 0, 0, 1, 2);
    numerology->addWidget(CheckNumera, 1, 0);
    numerology->addWidget(RadioNumera, 1, 1);
    auto* find = new QHBoxLayout;
    find->addWidget(Label1, 1);
    find->addWidget(Button1);
    auto* persons = new QHBoxLayout;
    persons->addWidget(Label3);
    persons->addWidget(CheckOsoby, 1);
    auto* sets = new QHBoxLayout;
    sets->addWidget(Label5);
    sets->addWidget(CheckAstro, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Memo1);
    column->addLayout(find);
    column->addWidget(Label2);
    // The table has the stretch factor and takes the spare height when the window grows.
    column->addWidget(Grid1, 1);
    column->addLayout(persons);
    column->addLayout(sets);
    column->addWidget(CheckGroupAstro);
    column->addWidget(Panel3);
    column->addLayout(buttons);
    column->addWidget(Label6);
    column->addWidget(ProgressBar1);
    resize(660, 640);

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(CheckGroupAstro, &ui::CheckGroup::itemToggled, this, Guarded([this] { CheckGroupAstroCheckBoxChange(); }));
}

TFrmVerze3::~TFrmVerze3() = default;

// Runs on each FormShow and again when the language changes while the window is visible, so it may
// set texts but must not touch the user's choices.
void TFrmVerze3::localise()
{
    setWindowTitle(PhraseText(1399));
    Label1->setText(PhraseText(1400));
    Button1->setText(PhraseText(1401));
    Label2->setText(PhraseText(1402));
    Label3->setText(PhraseText(1404));
    Label5->setText(PhraseText(1404));
    CheckGroupAstro->setTitle(PhraseText(1405));
    Label4->setText(PhraseText(1406));
    RadioNumera->setTitle(PhraseText(1407));
    RadioNumeraItem0->setText(PhraseText(1408));
    RadioNumeraItem1->setText(PhraseText(1409));
    Button3->setText(PhraseText(1029));
    Button2->setText(PhraseText(1410));
    CheckOsoby->setText(PhraseText(1411));
    CheckAstro->setText(PhraseText(1412));
    CheckNumera->setText(PhraseText(1413));
    Grid1->setHorizontalHeaderLabels({PhraseText(151), PhraseText(152)});
    // The paragraphs below are appended, so a second call would double them without this. For a
    // UiLanguage other than 0 or 1 the box stays empty.
    Memo1->clear();
    if (UiLanguage == 0) {
        Memo1->appendPlainText(QStringLiteral(
            "Pokud se v tabulce níže nezobrazují žádné osoby nebo pokud tam nejsou osoby z vaší databáze, ťukněte na "
            "tlačítko Najít složku s verzí 3 a vyhledejte složku, kde máte verzi 3 Caelivo nainstalovánu."));
        Memo1->appendPlainText(QStringLiteral(
            "A pokud jsou v tabulce osoby z vaší databáze, zaškrtněte výše přepínač Převést osoby a pokračujte dále dole."));
    } else if (UiLanguage == 1) {
        Memo1->appendPlainText(QStringLiteral(
            "Ak sa v tabuľke nižšie nezobrazujú žiadne osoby alebo ak tam nie sú osoby z vašej databázy, ťuknite na "
            "tlačidlo Nájsť priečinok s verziou 3 a vyhľadajte priečinok, kde máte verziu 3 Caelivo nainštalovanú."));
        Memo1->appendPlainText(QStringLiteral(
            "A ak sú v tabuľke osoby z vašej databázy, zaškrtnite vyššie prepínač Previesť osoby a pokračujte ďalej dole."));
    }
}

void TFrmVerze3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for those would look up the folders again and throw away what the
    // user had picked.
    if (!event->spontaneous()) {
        ApplyWindowGeometry(this, kVerze3Geometry);
        RunHandler([this] { FormShow(); });
    }
}

// A hidden window needs no new texts, because FormShow calls localise when it is next shown.
void TFrmVerze3::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) localise();
}

void TFrmVerze3::closeEvent(QCloseEvent* event)
{
    // A running conversion is never left behind by its window.
    if (ConversionBusy) {
        event->ignore();
        return;
    }
    StoreWindowGeometry(this, kVerze3Geometry);
    QDialog::closeEvent(event);
}

// Escape and Button3 arrive here without a close event, so the busy test and the storing of the
// position are needed here as well as in closeEvent.
void TFrmVerze3::reject()
{
    if (ConversionBusy) return;
    StoreWindowGeometry(this, kVerze3Geometry);
    QDialog::reject();
}

// The two folders are set first because showPersons, fillSets and updateNumerologyPanel read them.
// Conversion of the persons is ticked in advance when a data folder was found; the sets start
// without a choice.
void TFrmVerze3::FormShow()
{
    localise();
    V3DataFolder = FindV3DataFolder();
    V3SetsFolder = FindV3SetsFolder(V3DataFolder);
    showPersons();
    CheckOsoby->setEnabled(!V3DataFolder.isEmpty());
    CheckOsoby->setChecked(!V3DataFolder.isEmpty());
    fillSets();
    CheckAstro->setChecked(false);
    updateNumerologyPanel();
}

// Fills the preview from persons.xml, sorted by name. The table stays empty when there is no
// folder, when the file cannot be read or when it has no Jmeno field.
void TFrmVerze3::showPersons()
{
    // Emptied before the early returns, so that rows of a previously chosen folder do not remain.
    Grid1->setRowCount(0);
    if (V3DataFolder.isEmpty()) return;
    V3Packet persons;
    try {
        persons = V3Packet::readFile(V3FilePath(V3DataFolder, QStringLiteral("persons.xml")));
    } catch (const V3FileError&) {
        return;  // told with its cause when the conversion reads it
    }
    // A negative index means the field is absent. Jmeno is required; without Datum the names are
    // still listed and the second column is blank.
    const int jmeno = persons.field(QStringLiteral("Jmeno")), datum = persons.field(QStringLiteral("Datum"));
    if (jmeno < 0) return;
    // Name and date are paired before sorting, so each date stays with its person. The sort is
    // stable: persons with equal names keep their order in the file.
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(persons.rowCount());
    for (int r = 0; r < persons.rowCount(); ++r)
        rows.emplace_back(persons.raw(r, jmeno), datum < 0 ? QString() : previewDate(persons, r, datum));
    QCollator collator(QLocale(QLocale::Czech));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    Grid1->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        // The table takes ownership of the items and deletes them when its rows are removed.
        Grid1->setItem(r, 0, new QTableWidgetItem(rows[r].first));
        Grid1->setItem(r, 1, new QTableWidgetItem(rows[r].second));
    }
}

void TFrmVerze3::fillSets()
{
    CheckGroupAstro->clearItems();
    for (const QString& file : ListV3InterpretationFiles(V3SetsFolder)) CheckGroupAstro->addItem(file);
}

// Numerology can be chosen when the data folder holds numera.xml. If it does not, the tick is
// removed as well, so that a choice made for an earlier folder is not carried over. A tick removed
// here does not come back by itself.
void TFrmVerze3::updateNumerologyPanel()
{
    const bool numerology =
        !V3DataFolder.isEmpty() && QFileInfo(V3FilePath(V3DataFolder, QStringLiteral("numera.xml"))).isFile();
    Panel3->setEnabled(numerology);
    if (!numerology) CheckNumera->setChecked(false);
}

// The user points to persons.xml, but just its folder is used. Cancelling leaves everything as it
// was; a folder that fails IsV3Folder clears both folders, the preview and the set list before the
// message is shown.
void TFrmVerze3::Button1Click()
{
    QString chosen;
    if (Verze3OpenDialogHook) {
        chosen = Verze3OpenDialogHook(this);
    } else {
        chosen = QFileDialog::getOpenFileName(this, PhraseText(1401), V3DataFolder, QStringLiteral("persons.xml (persons.xml PERSONS.XML)"),
                                              nullptr, QFileDialog::ReadOnly);
    }
    if (chosen.isEmpty()) return;
    const QString folder = QFileInfo(chosen).absolutePath();
    if (IsV3Folder(folder)) {
        V3DataFolder = folder;
        // For a folder picked by hand the sets are taken from its own Vyklad subfolder; the
        // program files are not consulted as they are in FindV3SetsFolder.
        const QString sets = V3FilePath(folder, QStringLiteral("Vyklad"));
        V3SetsFolder = QFileInfo(sets).isDir() ? sets : QString();
        showPersons();
        CheckOsoby->setEnabled(true);
        CheckOsoby->setChecked(true);
        fillSets();
    } else {
        V3DataFolder.clear();
        V3SetsFolder.clear();
        Grid1->setRowCount(0);
        CheckOsoby->setEnabled(false);
        CheckOsoby->setChecked(false);
        CheckGroupAstro->clearItems();
        ShowInformation(PhraseText(1418));
    }
    // The choice of sets starts afresh after either outcome, since the ticks belonged to the
    // former folder.
    CheckAstro->setChecked(false);
    for (int i = 0; i < CheckGroupAstro->count(); ++i) CheckGroupAstro->setChecked(i, false);
    updateNumerologyPanel();
}

// CheckAstro is on while at least one set is ticked: with three sets, ticking the second turns it
// on and unticking it turns it off. Button2Click can therefore test this one box to learn whether
// sets are wanted.
void TFrmVerze3::CheckGroupAstroCheckBoxChange()
{
    bool any = false;
    for (int i = 0; i < CheckGroupAstro->count(); ++i) any = any || CheckGroupAstro->isChecked(i);
    CheckAstro->setChecked(any);
}

// The progress callbacks process pending events during a conversion, so a click could otherwise
// start a handler in the middle of it. ConversionBusy is shared by the whole program and also
// makes closeEvent and reject refuse.
void TFrmVerze3::setBusy(bool busy)
{
    ConversionBusy = busy ? 1 : 0;
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3),
                       static_cast<QWidget*>(CheckOsoby), static_cast<QWidget*>(CheckGroupAstro),
                       static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Grid1)})
        w->setEnabled(!busy);
    // The loop has just enabled everything without conditions, so the two controls that depend on
    // the data folder are put back to what it allows.
    if (!busy) {
        CheckOsoby->setEnabled(!V3DataFolder.isEmpty());
        updateNumerologyPanel();
    }
}

// Builds the callbacks that the converters call: start once they know a caption and row count,
// step to advance. Both hold this window's pointer and must not be used after it is gone.
V3Progress TFrmVerze3::progress()
{
    V3Progress p;
    p.start = [this](const QString& caption, int rows) {
        Label6->setText(caption + QStringLiteral(" (") + QString::number(rows) + QLatin1Char(' ') + PhraseText(235) +
                        QLatin1Char(')'));
        // A range of 0 to 0 would make QProgressBar show an endless busy bar, so a file without
        // rows gets a maximum of 1.
        ProgressBar1->setRange(0, std::max(rows, 1));
        ProgressBar1->setValue(0);
        QCoreApplication::processEvents();
    };
    p.step = [this] {
        // Steps beyond the announced number of rows leave the bar full.
        ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
        QCoreApplication::processEvents();
    };
    return p;
}

// Works in three stages: read the chosen files, copy the databases, convert. Failure in the first
// two leaves the databases unchanged and the window open with its choices.
void TFrmVerze3::Button2Click()
{
    if (ConversionBusy) return;
    // A box in a disabled section counts as not ticked.
    const bool numerology = CheckNumera->isChecked() && Panel3->isEnabled();
    if (!CheckOsoby->isChecked() && !CheckAstro->isChecked() && !numerology) {
        ShowInformation(PhraseText(1419));
        return;
    }

    // Every chosen file is read and checked before anything is written.
    std::optional<V3PersonsFiles> persons;
    // Each packet is kept with its file name, which is needed later for the set's name and for the
    // report.
    std::vector<std::pair<QString, V3Packet>> sets;
    std::optional<V3Packet> numera;
    try {
        if (CheckOsoby->isChecked()) persons = ReadV3PersonsFiles(V3DataFolder);
        if (CheckAstro->isChecked())
            for (int i = 0; i < CheckGroupAstro->count(); ++i)
                if (CheckGroupAstro->isChecked(i)) {
                    const QString file = CheckGroupAstro->itemText(i);
                    sets.emplace_back(file, Verze3TextRoutines.readSet(QDir(V3SetsFolder).filePath(file)));
                }
        if (CheckNumera->isChecked())
            numera = Verze3TextRoutines.readNumerology(V3FilePath(V3DataFolder, QStringLiteral("numera.xml")));
    } catch (const V3FileError& e) {
        ShowInformation(PhraseText(2350).arg(e.file(), e.cause()));
        return;
    }

    // From here each way out has to call setBusy(false); otherwise the controls would stay off and
    // the window could not be closed.
    setBusy(true);
    const QDir work = QDir::current();
    const QString copies = work.filePath(kBackupFolder);
    try {
        // mkpath also succeeds when the folder already exists, so a later run uses the same one.
        // The error thrown here goes to the handler below and is shown as the cause in phrase
        // 2351.
        if (!work.mkpath(kBackupFolder)) throw DbError(QStringLiteral("the folder cannot be made"));
        // A connection of its own reads what the program's connections have
        // committed, the write-ahead log included.
        for (const char* file : {"personal.dbm", "texty.dbm"}) {
            db::Connection source;
            source.open(work.filePath(QString::fromLatin1(file)), db::OpenMode::ReadOnly);
            source.backupTo(QDir(copies).filePath(QString::fromLatin1(file)));
        }
    } catch (const std::exception& e) {
        setBusy(false);
        ShowInformation(PhraseText(2351).arg(QDir::toNativeSeparators(copies), causeOf(e)));
        return;
    }

    // Gains a text after each finished file, and is shown after a failure as well as after
    // success.
    QStringList report;
    // Set before each converter starts, so that the handler below can name the file that failed.
    QString converting;  // the version-3 file being converted
    try {
        const V3Progress shown = progress();
        if (persons) {
            converting = QStringLiteral("persons.xml");
            const V3PersonsResult r = ConvertV3Persons(*persons, shown);
            report << tallyText(QStringLiteral("persons.xml"), r.persons);
            // Persons and events are converted by one call, but the events are reported just when
            // an event file was read.
            if (persons->events) report << tallyText(QStringLiteral("event.xml"), r.events);
        }
        for (const auto& [file, packet] : sets) {
            converting = file;
            // The set is named by the part before the first dot: both "abc.xml" and "abc.v2.xml"
            // give "abc".
            report << tallyText(file, Verze3TextRoutines.convertSet(file.section(QLatin1Char('.'), 0, 0), packet, shown));
        }
        if (numera) {
            converting = QStringLiteral("numera.xml");
            report << tallyText(converting, Verze3TextRoutines.convertNumerology(*numera, RadioNumeraItem1->isChecked() ? 1 : 0, shown));
        }
    } catch (const SilentAbort&) {
        // Passed on without a message from here; the window is released first so that it can be
        // used or closed afterwards.
        setBusy(false);
        throw;
    } catch (const std::exception& e) {
        setBusy(false);
        Label6->clear();
        ProgressBar1->setValue(0);
        QString text = PhraseText(2344).arg(converting, causeOf(e), QDir::toNativeSeparators(copies));
        // Files finished before the failure stay converted, so their counts are shown too. If
        // persons.xml succeeded and a set failed, the message names the set and still lists the
        // persons.
        if (!report.isEmpty()) text += QLatin1Char('\n') + report.join(QLatin1Char('\n'));
        ShowInformation(text);
        return;
    }
    setBusy(false);
    // Reached when every chosen file was converted without an exception; a failed or aborted run
    // leaves the setting as it was.
    WriteSettingFlag(QStringLiteral("Verze3"), true);
    ShowInformation(PhraseText(1420) + QLatin1Char('\n') + report.join(QLatin1Char('\n')));
    // accept() does not pass through reject() or this class's closeEvent, so the position is
    // stored here.
    StoreWindowGeometry(this, kVerze3Geometry);
    accept();
}

void TFrmVerze3::Button3Click()
{
    reject();
}

}  // namespace caelivo
