// app/Language.cpp - the language switch and the captions of the main window;
// the other windows follow the switch through the language broadcast.
#include "app/MainWindow.h"

#include "app/FramePravy.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/RedrawChart.h"
#include "forms/LanguageBroadcast.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTranslator>

namespace caelivo {
namespace {

// The name tables of the core for the current language columns.
void loadNameTables()
{
    // The names lie in two blocks of phrases: aspects 1 to 5 use 987 to 991, aspects 6 to 20 use
    // 1087 to 1101.
    for (int n = 1; n <= 20; ++n) AspectList[n].Nazev = PhraseText(n <= 5 ? 986 + n : 1081 + n);
    // Bodies 1 to 17 use phrases 833 to 849. Number 18 breaks the run with a phrase of its own,
    // which is why 19 and 20 continue at 850 and 851 outside the loop.
    for (int n = 1; n <= 17; ++n) ObjectNames[n] = PhraseText(832 + n);
    ObjectNames[18] = PhraseText(1086);
    ObjectNames[19] = PhraseText(850);
    ObjectNames[20] = PhraseText(851);
    ObjectNames[21] = PhraseText(161);
    // The common prefix is read once and put before each of the 72 names, phrases 756 to 827.
    const QString part = PhraseText(410) + u' ';
    for (int k = 1; k <= 72; ++k) PartNames[k] = part + PhraseText(755 + k);
    // Phrases 922 to 986, directly followed by the first aspect name at 987.
    for (int k = 1; k <= 65; ++k) StarList[k].Nazev = PhraseText(921 + k);
    // Phrases 906 to 921. The house system combos copy these names, so this table must be loaded
    // before ApplyLanguage fills them.
    for (int k = 1; k <= 16; ++k) HouseSystemNames[k] = PhraseText(905 + k);
    // The abbreviations are the same in every language. This array counts from 0 and ParallelKinds
    // from 1, hence the k - 1 below.
    static const char* const kParallels[4] = {"DP", "DKP", "SP", "SKP"};
    for (int k = 1; k <= 4; ++k) {
        ParallelKinds[k].Nazev = PhraseText(991 + k);
        ParallelKinds[k].Zkratka = QString::fromLatin1(kParallels[k - 1]);
    }
}

// Qt's own translation of a language. The standard buttons ask for their
// texts under the context QPlatformTheme, which the Slovak file lacks; its
// older context QDialogButtonBox holds the same texts and stands in.
class QtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The second lookup runs only when the first found nothing and the context is QPlatformTheme.
    // A text missing from both comes back empty, and Qt then goes on to its source text.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
        return text;
    }
};

// Qt's own texts (standard buttons, file and colour dialogs) in the
// interface language, from the translations installed with Qt; English
// needs none.
void loadQtTranslations(int language)
{
    // The translator is a child of the application object. QPointer turns null when the translator
    // is deleted, whether here or by its parent, so the static never dangles.
    static QPointer<QTranslator> installed;
    if (installed) {
        // The previous translator goes first in every case, also on a switch to English; left
        // installed, it would go on answering in the old language.
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Language 0 is Czech and 1 is Slovak. Any other number gives an empty name, and with no
    // translator installed Qt shows its built-in English.
    const QString name = language == 0 ? QStringLiteral("qtbase_cs") : language == 1 ? QStringLiteral("qtbase_sk") : QString();
    if (name.isEmpty()) return;
    auto* translator = new QtTexts(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A missing file is not fatal: the translator is dropped, the warning names the file and
    // folder, and the pointer stays null, so the next switch simply tries again.
    if (!translator->load(name, folder)) {
        qWarning("Qt's own texts stay English: %s is missing from %s.", qPrintable(name), qPrintable(folder));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // Recorded only after a successful load and installation, so a non-null pointer stands for a
    // translator that needs removing.
    installed = translator;
}

// Reads a house system number from the settings. A value outside lowest to 16 is replaced by the
// fallback, not moved to the nearest limit: with fallback 1 and lowest 1, a stored 20 gives 1. The
// polar call passes 5 for both, so a stored 3 gives 5 there while the ordinary call would accept
// it.
int preferredSystem(const char* key, int fallback, int lowest)
{
    const int v = ReadSettingInt(QString::fromLatin1(key), fallback);
    return v >= lowest && v <= 16 ? v : fallback;
}

// Says where a control is looked up. The three frames share one set of control names and the two
// bars another, so a name alone does not identify a control.
enum class Owner { Window, Frame1, Frame2, Frame3, Bar1, Bar2 };
// ZoneText: the caption followed by the zone offset the frame shows.
enum class Property { Text, Prompt, Title, Item0, Item1, Item2, Item3, Item4, ZoneText };

// One row of the caption tables. It holds a phrase number instead of a text, so the same constant
// tables serve each language and are simply run again after a switch.
struct Caption {
    // Used as written for the window's rows only; the frame and bar tables are applied with the
    // owner that LocaliseMainForm passes.
    Owner owner;
    const char* control;  // nullptr: the window's own caption
    Property property;
    // Looked up through PhraseText at the moment the row is applied.
    int phrase;
    // Appended untranslated and read as Latin-1, so keep it to plain ASCII. The key hints here,
    // such as " (F5)" and " (Ctrl+O)", must agree with the shortcuts set in buildKeyboardMenu.
    const char* suffix;
};

// Window, headers, section buttons, frames and bars, pickers, pop-ups.
constexpr Caption kWindowCaptions[] = {
    {Owner::Window, nullptr, Property::Text, 105, ""},
    {Owner::Window, "Label3", Property::Text, 523, ""},
    {Owner::Window, "Label7", Property::Text, 523, " (F5)"},
    {Owner::Window, "Label4", Property::Text, 525, ""},
    {Owner::Window, "Label8", Property::Text, 525, " (F6)"},
    {Owner::Window, "Label5", Property::Text, 331, ""},
    {Owner::Window, "Label9", Property::Text, 331, " (F7)"},
    {Owner::Window, "Label6", Property::Text, 674, ""},
    {Owner::Window, "CornerButton21", Property::Text, 655, ""},
    {Owner::Window, "CornerButton19", Property::Text, 1125, ""},
    {Owner::Window, "CornerButton23", Property::Text, 318, ""},
    {Owner::Window, "CornerButton27", Property::Text, 1014, ""},
    {Owner::Window, "CornerButton28", Property::Text, 281, ""},
    {Owner::Window, "CornerButton31", Property::Text, 326, ""},
    {Owner::Window, "CornerButton30", Property::Text, 444, ""},
    {Owner::Window, "CornerButton35", Property::Text, 677, ""},
    {Owner::Window, "CornerButton38", Property::Text, 1126, ""},
    {Owner::Window, "CornerButton36", Property::Text, 401, ""},
    {Owner::Window, "CornerButton24", Property::Text, 219, ""},
    {Owner::Window, "CornerButton12", Property::Text, 655, ""},
    {Owner::Window, "CornerButton11", Property::Text, 1125, ""},
    {Owner::Window, "CornerButton10", Property::Text, 318, ""},
    {Owner::Window, "CornerButton13", Property::Text, 95, ""},
    {Owner::Window, "CornerButton14", Property::Text, 96, ""},
    {Owner::Window, "CornerButton15", Property::Text, 1073, ""},
    {Owner::Window, "CornerButton32", Property::Text, 326, ""},
    {Owner::Window, "CornerButton16", Property::Text, 655, ""},
    {Owner::Window, "CornerButton17", Property::Text, 1125, ""},
    {Owner::Window, "CornerButton18", Property::Text, 318, ""},
    {Owner::Window, "CornerButton25", Property::Text, 2108, ""},
    {Owner::Window, "CornerButton26", Property::Text, 577, ""},
    {Owner::Window, "CornerButton37", Property::Text, 401, ""},
    {Owner::Window, "CornerButton33", Property::Text, 326, ""},
    {Owner::Window, "CornerButton1", Property::Text, 1006, ""},
    {Owner::Window, "CornerButton20", Property::Text, 1127, ""},
    {Owner::Window, "CornerButton22", Property::Text, 1128, ""},
    {Owner::Window, "CornerButton7", Property::Text, 1129, ""},
    {Owner::Window, "CornerButton5", Property::Text, 1130, ""},
    {Owner::Window, "CornerButton2", Property::Text, 1008, ""},
    {Owner::Window, "CornerButton3", Property::Text, 1007, ""},
    {Owner::Window, "CornerButton4", Property::Text, 1131, ""},
    {Owner::Window, "CornerButton29", Property::Text, 556, ""},
    {Owner::Window, "CornerButton34", Property::Text, 557, ""},
    {Owner::Window, "CornerSymbol", Property::Text, 558, ""},
    {Owner::Window, "CornerButtonBio", Property::Text, 1456, ""},
    {Owner::Frame1, "Label12", Property::Text, 455, ""},
    {Owner::Frame2, "Label12", Property::Text, 455, ""},
    {Owner::Window, "ButtJPG", Property::Text, 1074, ""},
    {Owner::Window, "CheckJPGBW", Property::Text, 1132, ""},
    {Owner::Window, "CheckJPGOpen", Property::Text, 1133, ""},
    {Owner::Window, "ButtManual", Property::Text, 1135, ""},
    {Owner::Window, "ButtRady", Property::Text, 1136, ""},
    {Owner::Window, "ButtNovinky", Property::Text, 1137, ""},
    {Owner::Window, "ButtInfoText", Property::Text, 1027, ""},
    {Owner::Window, "ButtClose", Property::Text, 1029, ""},
    {Owner::Window, "Button7", Property::Text, 1472, ""},
    {Owner::Window, "CornerButton6", Property::Text, 676, ""},
    {Owner::Window, "CornerButton8", Property::Text, 1138, " (Ctrl+O)"},
    {Owner::Window, "CornerButton9", Property::Text, 1138, " (Ctrl+O)"},
    {Owner::Window, "Label10", Property::Text, 661, ""},
    {Owner::Window, "ButtEventOpen", Property::Text, 1149, ""},
    {Owner::Window, "ButtEventSave", Property::Text, 1150, ""},
    {Owner::Window, "ButtEventSaveAs", Property::Text, 1151, ""},
    {Owner::Window, "ButtEventDelete", Property::Text, 1152, ""},
    {Owner::Window, "ButtEventDetail", Property::Text, 1153, ""},
    {Owner::Window, "SearchOsoba", Property::Prompt, 1154, ""},
    {Owner::Window, "ButtonOsobyClose", Property::Text, 1029, ""},
    {Owner::Window, "SearchMistaPopup", Property::Prompt, 1155, ""},
    {Owner::Window, "ButtonMistaClose", Property::Text, 1029, ""},
    {Owner::Window, "ButtonZavriNastaveni", Property::Text, 1029, ""},
    {Owner::Window, "CheckAspekty", Property::Title, 1147, ""},
    {Owner::Window, "Button2", Property::Text, 1029, ""},
    {Owner::Window, "CheckObjekty", Property::Title, 1146, ""},
    {Owner::Window, "ButtonObjekty", Property::Text, 1029, ""},
    {Owner::Window, "SearchEvent", Property::Prompt, 1163, ""},
    {Owner::Window, "Button6", Property::Text, 1029, ""},
    {Owner::Window, "Button5", Property::Text, 1029, ""},
    {Owner::Window, "Button3", Property::Text, 1029, ""},
    {Owner::Window, "Label15", Property::Text, 1006, ""},
    {Owner::Window, "Label2", Property::Text, 1156, ""},
    {Owner::Window, "CheckBackDay", Property::Text, 1121, ""},
    {Owner::Window, "ButtVerze3", Property::Text, 1162, ""},
    {Owner::Window, "ComboVzhled", Property::Item0, 1164, ""},
    {Owner::Window, "ComboVzhled", Property::Item1, 1165, ""},
    {Owner::Window, "ComboVzhled", Property::Item2, 1166, ""},
    {Owner::Window, "ComboVzhled", Property::Item3, 1167, ""},
    {Owner::Window, "ComboVzhled", Property::Item4, 1168, ""},
    {Owner::Window, "ButtColor", Property::Text, 1437, ""},
    {Owner::Window, "Label22", Property::Text, 1128, ""},
    {Owner::Window, "CheckDekany", Property::Text, 1172, ""},
    {Owner::Window, "Label24", Property::Text, 1173, ""},
    {Owner::Window, "CheckBox7", Property::Text, 1174, ""},
    {Owner::Window, "CheckBox5", Property::Text, 1175, ""},
    {Owner::Window, "CheckBox4", Property::Text, 1176, ""},
    {Owner::Window, "CheckBox6", Property::Text, 1177, ""},
    {Owner::Window, "CheckAspektSymbol", Property::Text, 1178, ""},
    {Owner::Window, "CheckAspektSymbolMys", Property::Text, 1177, ""},
    {Owner::Window, "CheckBox8", Property::Text, 1179, ""},
    {Owner::Window, "Label16", Property::Text, 1127, ""},
    {Owner::Window, "CheckBox1", Property::Text, 1180, ""},
    {Owner::Window, "CheckBox2", Property::Text, 1181, ""},
    {Owner::Window, "CheckDenNoc", Property::Text, 389, ""},
    {Owner::Window, "Label19", Property::Text, 390, ""},
    {Owner::Window, "Label20", Property::Text, 132, ""},
    {Owner::Window, "Label21", Property::Text, 357, ""},
    {Owner::Window, "RadioOrientace1", Property::Title, 391, ""},
    {Owner::Window, "RadioOrientace1Item1", Property::Text, 1182, ""},
    {Owner::Window, "Label17", Property::Text, 1183, ""},
    {Owner::Window, "Label18", Property::Text, 1184, ""},
    {Owner::Window, "CheckSider", Property::Text, 533, ""},
    {Owner::Window, "Label11", Property::Text, 1185, ""},
};

// The rows of person frames 1 and 2, and of frame 3 (transit).
constexpr Caption kFrameCaptions[] = {
    {Owner::Frame1, "LabelJmenoNativita", Property::Prompt, 1139, ""},
    {Owner::Frame1, "Label10", Property::Text, 460, ""},
    {Owner::Frame1, "LabelZonaNativita", Property::ZoneText, 222, ""},
    {Owner::Frame1, "CheckCasNeznamyNativita", Property::Text, 1140, ""},
    {Owner::Frame1, "Label11", Property::Text, 458, ""},
    {Owner::Frame1, "CornerButton9", Property::Text, 1141, ""},
    {Owner::Frame1, "CornerButton10", Property::Text, 1142, ""},
    {Owner::Frame1, "CheckBox1", Property::Text, 1436, ""},
    {Owner::Frame1, "ComboSex", Property::Item0, 457, ""},
    {Owner::Frame1, "ComboSex", Property::Item1, 456, ""},
    {Owner::Frame1, "ComboSex", Property::Item2, 1143, ""},
    {Owner::Frame1, "Label13", Property::Text, 155, ""},
    {Owner::Frame1, "CheckDomyNativita", Property::Text, 1144, ""},
    {Owner::Frame1, "CheckKresliAspekty", Property::Text, 1145, ""},
    {Owner::Frame1, "CornerButton11", Property::Text, 1146, ""},
    {Owner::Frame1, "CornerButton12", Property::Text, 1147, ""},
};
// Frame 3 has a table of its own because its date, place and unknown-time captions use other
// phrases: 1434, 1435 and 2400 where frames 1 and 2 have 460, 458 and 1140. It also carries the
// Label12 row, which the other two frames receive from the window table.
constexpr Caption kTransitFrameCaptions[] = {
    {Owner::Frame3, "LabelJmenoNativita", Property::Prompt, 1139, ""},
    {Owner::Frame3, "Label10", Property::Text, 1434, ""},
    {Owner::Frame3, "LabelZonaNativita", Property::ZoneText, 222, ""},
    {Owner::Frame3, "CheckCasNeznamyNativita", Property::Text, 2400, ""},
    {Owner::Frame3, "Label11", Property::Text, 1435, ""},
    {Owner::Frame3, "CornerButton9", Property::Text, 1141, ""},
    {Owner::Frame3, "CornerButton10", Property::Text, 1142, ""},
    {Owner::Frame3, "Label12", Property::Text, 455, ""},
    {Owner::Frame3, "ComboSex", Property::Item0, 457, ""},
    {Owner::Frame3, "ComboSex", Property::Item1, 456, ""},
    {Owner::Frame3, "ComboSex", Property::Item2, 1143, ""},
    {Owner::Frame3, "Label13", Property::Text, 155, ""},
    {Owner::Frame3, "CheckDomyNativita", Property::Text, 1144, ""},
    {Owner::Frame3, "CheckKresliAspekty", Property::Text, 1145, ""},
    {Owner::Frame3, "CheckBox1", Property::Text, 1436, ""},
    {Owner::Frame3, "CornerButton11", Property::Text, 1146, ""},
    {Owner::Frame3, "CornerButton12", Property::Text, 1147, ""},
};
// Written for the first bar, but LocaliseMainForm runs each row for both bars.
constexpr Caption kBarCaptions[] = {
    {Owner::Bar1, "Label14", Property::Text, 220, ""},
    {Owner::Bar1, "CornerButton13", Property::Text, 299, ""},
    {Owner::Bar1, "CornerButton14", Property::Text, 1075, ""},
    {Owner::Bar1, "CornerButton15", Property::Text, 462, ""},
    {Owner::Bar1, "CornerButton16", Property::Text, 1066, ""},
    {Owner::Bar1, "CornerButton17", Property::Text, 284, ""},
    {Owner::Bar1, "CornerButton18", Property::Text, 1148, ""},
};

// Sets one text on one control. A null target, or a control whose type does not fit the property,
// is passed over silently, so a mistyped name in a caption table shows only as a caption that
// never changes.
void apply(QObject* target, Property property, const QString& text)
{
    if (!target) return;
    switch (property) {
    case Property::Text:
        // QAbstractButton covers push buttons, check boxes and radio buttons alike. For a line
        // edit this replaces its content, whereas Prompt sets only the placeholder.
        if (auto* b = qobject_cast<QAbstractButton*>(target)) b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(target)) l->setText(text);
        else if (auto* e = qobject_cast<QLineEdit*>(target)) e->setText(text);
        break;
    case Property::ZoneText:
        if (auto* l = qobject_cast<QLabel*>(target)) {
            // An unset property reads as an invalid QVariant, while an empty zone is a valid one;
            // that difference separates the first two cases. Keeping the offset in the property
            // lets the caption be rebuilt in a new language without parsing the old label text.
            const QVariant zone = l->property(kZoneShown);
            // Never shown: the caption alone; emptied (composite chart): empty.
            l->setText(!zone.isValid() ? text : zone.toString().isEmpty() ? QString() : text + zone.toString());
        }
        break;
    case Property::Prompt:
        if (auto* e = qobject_cast<QLineEdit*>(target)) e->setPlaceholderText(text);
        break;
    case Property::Title:
        // Applies to the group boxes, whose caption is a title and not a text.
        if (auto* g = qobject_cast<QGroupBox*>(target)) g->setTitle(text);
        break;
    case Property::Item0:
    case Property::Item1:
    case Property::Item2:
    case Property::Item3:
    case Property::Item4:
        if (auto* c = qobject_cast<QComboBox*>(target)) {
            // Renaming the current item makes the combo signal a changed text, which handlers
            // could take for a choice by the user.
            const QSignalBlocker quiet(c);
            // Item0 to Item4 must stay consecutive in the enum, because the distance from Item0 is
            // the item's index: Item3 gives 3. An index the combo does not hold changes nothing,
            // so the items have to be added beforehand.
            c->setItemText(int(property) - int(Property::Item0), text);
        }
        break;
    }
}

}  // namespace

// Switches the data, formats and lists to UiLanguage. The order matters: the language columns are
// chosen first, then the name tables are read, then the widgets that copy from those tables are
// refilled, and the redraw and the broadcast to other windows come last. The fixed captions are
// not set here but in LocaliseMainForm.
void TForm1::ApplyLanguage()
{
    // Has to precede the phrase lookups below, which read the columns selected here.
    SelectLanguageColumns(UiLanguage);
    db::Dataset::setInterfaceLanguage(UiLanguage);
    // Numbers and dates in the language's locale, Qt's own dialogs in the
    // language too.
    SetFormatLanguage(UiLanguage);
    // The date fields are handed the locale and pattern explicitly, so each switch has to pass
    // them on, and only after SetFormatLanguage.
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3})
        frame->DateNativita->setDateFormat(FormatLocale(), ShortDateFormat());
    loadQtTranslations(UiLanguage);
    // Must run before the house system combos and the aspect list are filled further down, as both
    // copy their texts from these tables.
    loadNameTables();
    // Both column names are read after SelectLanguageColumns, so the sorting uses the columns in
    // force now. The place list below shows the same column it is ordered by.
    tables_->TableStat().setOrder(StatColumn);
    tables_->TableMista().setOrder(NazevColumn);
    placesModel->setFields({NazevColumn});
    // Puts the grid's selection back on the current record after the reordering.
    placesModel->selectCurrent(GridMistaPopup);

    // The house systems of the three frames, renamed in place without any
    // handler: each frame keeps showing the system of its slot.
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3}) {
        QComboBox* combo = frame->ComboDomyNativita;
        const QSignalBlocker quiet(combo);
        // A different count means the combo has not been filled yet. Clearing it on later switches
        // would lose the current index, so from then on the items are only renamed.
        if (combo->count() != 16) {
            combo->clear();
            for (int k = 1; k <= 16; ++k) combo->addItem(HouseSystemNames[k]);
        } else {
            // Systems count from 1 and combo items from 0.
            for (int k = 1; k <= 16; ++k) combo->setItemText(k - 1, HouseSystemNames[k]);
        }
    }
    // Before the first chart is shown, the natal frame starts with the
    // preferred system of the home place.
    if (!MainFormReady) {
        const bool polar =
            (ChartMode == 0 && Persons[0].MistoSirka > 66) || (ChartMode == 1 && Persons[1].MistoSirka > 66);
        const QSignalBlocker quiet(FramePravy1->ComboDomyNativita);
        // The settings hold a system number, so one is subtracted to get the item: system 5 is
        // item 4. The signals are blocked, so this initial choice does not run a handler.
        FramePravy1->ComboDomyNativita->setCurrentIndex(
            (polar ? preferredSystem("PreferDumKruh", 5, 5) : preferredSystem("PreferDum", 1, 1)) - 1);
    }

    // The rows follow AspectList, so aspect n is row n - 1. The angle is added to the name: an
    // angle of 120 gives " (120°)".
    CheckAspekty->clearItems();
    for (int n = 1; n <= 20; ++n)
        CheckAspekty->addItem(AspectList[n].Nazev + QStringLiteral(" (%1°)").arg(AspectList[n].Uhel));

    // During start-up this part is skipped, as is the redraw below; both take effect on switches
    // made once the main form is ready.
    if (MainFormReady) {
        FillObjectNames();
        FillObjectCheckList();
    }
    LoadSignNames();
    LoadSumaTexts();
    // The person and event lists are read again once the dataset's interface language and the name
    // tables have been set.
    personsModel->reload();
    eventsModel->reload();
    // The picture's header and glyph names follow the new language.
    if (MainFormReady) RedrawChart();
    // Every other window renames itself.
    BroadcastLanguageChange(this);
}

// Runs the caption tables over the window, its frames and its bars. It reads phrases in the
// columns already selected, so after a language change SelectLanguageColumns has to come first.
void TForm1::LocaliseMainForm()
{
    // Finds a control by owner and name. For frames and bars the search starts at that one widget,
    // because Label10, for example, exists in all three frames. A name that is not found gives
    // null, which apply ignores.
    const auto target = [this](Owner owner, const char* name) -> QObject* {
        const QString n = QString::fromLatin1(name);
        switch (owner) {
        case Owner::Window: return control(n);
        case Owner::Frame1: return FramePravy1->findChild<QWidget*>(n);
        case Owner::Frame2: return FramePravy2->findChild<QWidget*>(n);
        case Owner::Frame3: return FramePravy3->findChild<QWidget*>(n);
        case Owner::Bar1: return FrameUlozOsoby1->findChild<QWidget*>(n);
        case Owner::Bar2: return FrameUlozOsoby2->findChild<QWidget*>(n);
        }
        return nullptr;
    };
    // The owner is a separate argument so that one row can serve several frames or bars. A row
    // without a control sets the window title and uses neither owner nor property.
    const auto run = [&](const Caption& c, Owner owner) {
        const QString text = PhraseText(c.phrase) + QString::fromLatin1(c.suffix);
        if (!c.control)
            setWindowTitle(text);
        else
            apply(target(owner, c.control), c.property, text);
    };
    for (const Caption& c : kWindowCaptions) run(c, c.owner);
    // The extra menu's actions are not in the caption tables. The call does nothing while that
    // menu has not been built.
    localiseExtraMenu();
    // The owner written in these rows is ignored; each row is applied to frame 1 and then to frame
    // 2.
    for (const Caption& c : kFrameCaptions) {
        run(c, Owner::Frame1);
        run(c, Owner::Frame2);
    }
    for (const Caption& c : kTransitFrameCaptions) run(c, Owner::Frame3);
    for (const Caption& c : kBarCaptions) {
        run(c, Owner::Bar1);
        run(c, Owner::Bar2);
    }
    // Renaming the sex items keeps the sex shown.
    if (ChartMode <= 2) {
        // The signals are blocked so that setting the index does not look like an edit of the
        // person's sex.
        const QSignalBlocker quiet(FramePravy1->ComboSex);
        const int sex = Persons[ChartMode].Sex;
        // In modes 0 to 2 the mode is also the index into Persons. A stored sex above 2 shows as
        // item 2, the unspecified one: 1 stays 1, 7 becomes 2.
        FramePravy1->ComboSex->setCurrentIndex(sex <= 2 ? sex : 2);
    }
}

}  // namespace caelivo
