// The language switch on the real main window: every caption shown is a
// phrase of the chosen language, a switch back restores every text, the
// switch touches no setting and no slot, and the place and state lists sort
// "ch" after "h" in Czech and Slovak.
#include "app/AnimationWindow.h"
#include "app/FramePravy.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/CheckGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace caelivo {
namespace {

// Texts that routines write at run time (names, dates, numbers, status bar).
const std::set<QString> kValueLabels = {
    u"LabelJDNativita"_qs,    u"LabelMistoNativita"_qs, u"LabelSouradniceNativita"_qs, u"LabelKrok"_qs,
    u"StatusObjekt1"_qs,      u"StatusDelka"_qs,        u"StatusDeklinace"_qs,          u"StatusSirka"_qs,
    u"StatusSmer"_qs,         u"StatusRychlost"_qs,     u"StatusSila"_qs,
};

class LanguageTest : public caelivo::testing::MainWindowFixture {
protected:
    void startWithAnimation()
    {
        seedPeople();
        start();
        animation = new TFrmAnimace(window);
        animation->show();
    }
    void switchTo(int language)
    {
        UiLanguage = byte(language);
        window->ApplyLanguage();
        window->LocaliseMainForm();
    }
    // Where a widget sits, by the names of its owners.
    static QString pathOf(const QObject* o)
    {
        QString path = o->objectName();
        for (const QObject* p = o->parent(); p; p = p->parent())
            if (!p->objectName().isEmpty()) path = p->objectName() + u'.' + path;
        return path;
    }
    static bool inPersonBlock(const QWidget* w)
    {
        for (const QObject* p = w; p; p = p->parent())
            if (qobject_cast<const TFramePravy*>(p) || qobject_cast<const TFrameUlozOsoby*>(p)) return true;
        return false;
    }
    // The texts a person sees: visible controls of the window and the
    // animation window, and every control of the person frames and bars
    // (their sections open one at a time).
    std::map<QString, QString> shownTexts() const
    {
        std::map<QString, QString> texts;
        for (QWidget* top : {static_cast<QWidget*>(window), static_cast<QWidget*>(animation)}) {
            texts[pathOf(top) + u"#title"_qs] = top->windowTitle();
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(top) && !inPersonBlock(w)) continue;
                const QString at = pathOf(w);
                if (auto* b = qobject_cast<QAbstractButton*>(w)) texts[at] = b->text();
                else if (auto* l = qobject_cast<QLabel*>(w)) texts[at] = l->text();
                else if (auto* g = qobject_cast<QGroupBox*>(w)) texts[at + u"#title"_qs] = g->title();
                else if (auto* e = qobject_cast<QLineEdit*>(w)) texts[at + u"#prompt"_qs] = e->placeholderText();
                else if (auto* c = qobject_cast<QComboBox*>(w))
                    for (int i = 0; i < c->count(); ++i) texts[at + u"#"_qs + QString::number(i)] = c->itemText(i);
            }
        }
        return texts;
    }
    // The phrases of one language column.
    std::set<QString> phrases(const char* column)
    {
        db::Connection c;
        c.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
        std::set<QString> all;
        for (const auto& row : c.query(u"select %1 from Fraze"_qs.arg(QString::fromLatin1(column))).rows)
            all.insert(row[0].toString());
        return all;
    }
    TFrmAnimace* animation = nullptr;
};

TEST_F(LanguageTest, EveryCaptionShownIsAPhraseOfTheLanguage)
{
    startWithAnimation();
    static const QRegularExpression keySuffix(u"^(.*) \\((F5|F6|F7|Ctrl\\+O)\\)$"_qs);
    static const QRegularExpression aspectItem(u"^(.*) \\(\\d+°\\)$"_qs);
    static const QRegularExpression letter(u"\\p{L}"_qs);
    const struct {
        int language;
        const char* column;
    } languages[] = {{1, "SK"}, {2, "EN"}, {0, "CZ"}};
    for (const auto& l : languages) {
        switchTo(l.language);
        const std::set<QString> known = phrases(l.column);
        int checked = 0;
        for (const auto& [at, text] : shownTexts()) {
            const QString name = at.section(u'.', -1).section(u'#', 0, 0);
            // Values, and signs without words (the panel arrows).
            if (kValueLabels.count(name) || !text.contains(letter)) continue;
            QString caption = text;
            if (const auto m = keySuffix.match(caption); m.hasMatch()) caption = m.captured(1);
            else if (const auto a = aspectItem.match(caption); a.hasMatch()) caption = a.captured(1);
            // The zone label carries the slot's offset after its phrase.
            if (name == u"LabelZonaNativita") {
                EXPECT_TRUE(caption.startsWith(PhraseText(222))) << l.column << " " << at.toStdString();
                continue;
            }
            EXPECT_TRUE(known.count(caption)) << l.column << " " << at.toStdString() << ": " << text.toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 100) << l.column;  // the walk reached the window's controls
    }
    // The control names repeat: each owner's control has its own caption.
    EXPECT_EQ(window->Label10->text(), PhraseText(661));
    EXPECT_EQ(window->FramePravy1->Label10->text(), PhraseText(460));
    EXPECT_EQ(window->FramePravy3->Label10->text(), PhraseText(1434));
    EXPECT_EQ(window->FramePravy1->CheckBox1->text(), PhraseText(1436));
    EXPECT_EQ(window->FramePravy2->CornerButton9->text(), PhraseText(1141));
    EXPECT_EQ(window->CornerButton9->text(), PhraseText(1138) + u" (Ctrl+O)"_qs);
}

TEST_F(LanguageTest, BackToCzechRestoresEveryTextAndKeepsTheValuesShown)
{
    startWithAnimation();
    loadPerson(101);  // zone +1
    const std::map<QString, QString> czech = shownTexts();
    const QString zone = window->FramePravy1->LabelZonaNativita->text();
    ASSERT_EQ(zone, PhraseText(222) + FormatZoneOffset(1));

    switchTo(2);
    const std::map<QString, QString> english = shownTexts();
    int changed = 0;
    for (const auto& [at, text] : czech) changed += english.at(at) != text;
    EXPECT_GT(changed, 100);
    EXPECT_EQ(window->Label8->text(), PhraseText(525) + u" (F6)"_qs);
    EXPECT_EQ(PhraseColumn, u"EN");
    EXPECT_EQ(window->FramePravy1->LabelZonaNativita->text(), PhraseText(222) + FormatZoneOffset(1));

    switchTo(0);
    const std::map<QString, QString> again = shownTexts();
    for (const auto& [at, text] : czech) EXPECT_EQ(again.at(at), text) << at.toStdString();
    EXPECT_EQ(window->FramePravy1->LabelZonaNativita->text(), zone);
}

// Qt's own texts (standard buttons and dialogs) follow the interface
// language; English needs no translation.
TEST_F(LanguageTest, QtsStandardButtonsSpeakTheInterfaceLanguage)
{
    start();  // Czech
    const auto cancel = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        return box.button(QDialogButtonBox::Cancel)->text() + u'|' + box.button(QDialogButtonBox::Save)->text();
    };
    EXPECT_EQ(cancel(), u"Zrušit|Uložit"_qs);
    switchTo(1);
    EXPECT_EQ(cancel(), u"Zrušiť|Uložiť"_qs);
    switchTo(2);
    EXPECT_EQ(cancel(), u"Cancel|Save"_qs);
    switchTo(0);
    EXPECT_EQ(cancel(), u"Zrušit|Uložit"_qs);
}

TEST_F(LanguageTest, ASwitchWritesNoSettingAndChangesNoSlot)
{
    startWithAnimation();
    loadPerson(110);  // polar: shown with the polar system
    Persons[2].Sex = 0;
    Persons[2].Dum = 3;
    window->ShowChartInPanel();
    const auto settings = [&] {
        return sqlValue("personal.dbm", u"select group_concat(Klic || '=' || coalesce(Value, ''), '|') from "
                                        "(select Klic, Value from Sets order by Klic)"_qs)
            .toString();
    };
    const QString before = settings();
    const auto fields = [](const Clovek& c) {
        return QStringList{QString::number(c.ID), c.Jmeno,  QString::number(c.Sex),  QString::number(c.Dum),
                           QString::number(c.Datum, 'g', 17), QString::number(c.Cas, 'g', 17),
                           QString::number(c.Zona),         QString::number(c.JD, 'g', 17), QString::number(c.MistoID)};
    };
    std::vector<QStringList> shown;
    for (int s = 0; s <= 4; ++s) shown.push_back(fields(Persons[s]));

    for (int language : {2, 1, 0}) {
        switchTo(language);
        EXPECT_EQ(settings(), before) << language;
        for (int s = 0; s <= 4; ++s) EXPECT_EQ(fields(Persons[s]), shown[s]) << "slot " << s << " language " << language;
        EXPECT_EQ(window->FramePravy1->ComboSex->currentIndex(), 0);
        // The frame shows the system the chart is computed with.
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), 2);
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentText(), HouseSystemNames[3]);
    }
    // Saving afterwards stores the sex and the system the slot had.
    window->PersonBarSaveClick(window->FrameUlozOsoby1);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Sex from Osoby where ID = 110"_qs).toInt(), 0);
}

TEST_F(LanguageTest, ThePictureIsDrawnAgainInTheNewLanguage)
{
    startWithAnimation();
    loadPerson(103);
    canvas::RecordingCanvas recorder;
    Image1().setCanvas(&recorder);
    const auto drawn = [&](const QString& text) {
        return std::any_of(recorder.calls().begin(), recorder.calls().end(),
                           [&](const canvas::Call& c) { return c.op == canvas::Op::Text && c.text.contains(text); });
    };
    switchTo(2);
    EXPECT_TRUE(drawn(HouseSystemNames[Persons[2].Dum])) << HouseSystemNames[Persons[2].Dum].toStdString();
    recorder.reset();
    switchTo(1);
    EXPECT_TRUE(drawn(HouseSystemNames[Persons[2].Dum])) << HouseSystemNames[Persons[2].Dum].toStdString();
    Image1().setCanvas(nullptr);
}

TEST_F(LanguageTest, PlacesAndStatesSortChAfterHInCzechAndSlovak)
{
    sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona) values "
                        "(9101, 'Hzzz stat', 'Hzzz stat', 'Hzzz state', 0), (9102, 'Chzzz stat', 'Chzzz stat', 'Chzzz state', 0), "
                        "(9103, 'Izzz stat', 'Izzz stat', 'Izzz state', 0)"_qs);
    for (const auto& [id, name] : {std::pair{990201, "Hzzzov"}, std::pair{990202, "Chzzzov"}, std::pair{990203, "Izzzov"}})
        sql("personal.dbm", u"insert into Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) values (?, ?, ?, ?, 50, 14, 9101)"_qs,
            {id, QString::fromLatin1(name), QString::fromLatin1(name), QString::fromLatin1(name)});
    start();
    const auto order = [](db::Dataset& table, const QString& field, const QStringList& ours) {
        QStringList seen;
        const int f = table.fieldIndex(field);
        for (int r = 0; r < table.recordCount(); ++r)
            if (const QString n = table.valueAt(r, f).toString(); ours.contains(n)) seen << n;
        return seen;
    };
    const struct {
        int language;
        const char* stateField;
        QStringList states;
        QStringList places;
    } cases[] = {
        {0, "StatCZ", {u"Hzzz stat"_qs, u"Chzzz stat"_qs, u"Izzz stat"_qs}, {u"Hzzzov"_qs, u"Chzzzov"_qs, u"Izzzov"_qs}},
        {1, "StatSK", {u"Hzzz stat"_qs, u"Chzzz stat"_qs, u"Izzz stat"_qs}, {u"Hzzzov"_qs, u"Chzzzov"_qs, u"Izzzov"_qs}},
        {2, "StatEN", {u"Chzzz state"_qs, u"Hzzz state"_qs, u"Izzz state"_qs}, {u"Chzzzov"_qs, u"Hzzzov"_qs, u"Izzzov"_qs}},
    };
    for (const auto& c : cases) {
        switchTo(c.language);
        EXPECT_EQ(order(window->tables().TableStat(), QString::fromLatin1(c.stateField), c.states), c.states) << c.language;
        EXPECT_EQ(order(window->tables().TableMista(), NazevColumn, c.places), c.places) << c.language;
    }
}

}  // namespace
}  // namespace caelivo
