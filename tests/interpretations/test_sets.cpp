// Interpretation sets and the rule-text and degree-symbolism editors over the
// main window's tables: sets made and deleted whole (read back by sqlite3),
// sets told apart by row, broken sets refused, rule texts kept with the
// constellation they were made for, symbolism rows kept only with a text.
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/FieldMarks.h"
#include "forms/HandlerGuard.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/windows/RuleEditorWindow.h"
#include "interpretations/windows/SetChooserWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "interpretations/windows/SymbolEditorWindow.h"
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace caelivo {
namespace {

// Cases change the database files with sql() before start(), work through the forms, and then read
// the files back with a separate sqlite3 process, so a change held only in a dataset does not
// count as saved.
class SetsTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The cases' own rule rows only, whatever texts the shipped set holds.
        sql("texty.dbm", u"delete from RodarED"_qs);
        // Table names become predictable: draws are used up from the front, and 77 is returned
        // once none are left. The function captures this case, so it must not stay installed after
        // the case ends.
        RuleTableRandom = [this](std::uint64_t) {
            const std::uint64_t d = draws.empty() ? 77 : draws.front();
            if (!draws.empty()) draws.erase(draws.begin());
            return d;
        };
    }
    void TearDown() override
    {
        // Put back before the base class tears down, since the installed function points into this
        // object.
        RuleTableRandom = SystemRandomDraw();
        MainWindowFixture::TearDown();
    }

    // sqlite3's own reading of the file, one line per row, columns by '|'.
    QStringList sqlite3(const char* file, const QString& query)
    {
        QProcess p;
        // Runs the sqlite3 program, which must be on the path. Being another process, it sees only
        // what has been committed to the file.
        p.start(QStringLiteral("sqlite3"), {dir.filePath(QString::fromLatin1(file)), query});
        EXPECT_TRUE(p.waitForFinished(kHangMs));
        // Empty lines are dropped, so a query without rows gives an empty list. A value that
        // contains a line break comes back as two entries.
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    db::Dataset& sady() { return window->tables().TableSada; }
    db::Dataset& astro() { return window->tables().TableAstro; }

    TFrmSada* setDialog()
    {
        // The new object isn't assigned here; this relies on the constructor to set FrmSada. Later
        // calls return the same dialog.
        if (!FrmSada) new TFrmSada(window);
        return FrmSada;
    }
    TFrmAstroVyklad* editor()
    {
        // The set dialog is made first, so both forms exist whenever a case uses the editor.
        setDialog();
        if (!FrmAstroVyklad) new TFrmAstroVyklad(window);
        return FrmAstroVyklad;
    }

    // The set dialog for a new set, filled in and saved as the rule editor
    // would show it.
    void saveNewSet(const QString& name, const QString& description)
    {
        // The mode and the insert come before the dialog is shown, so that it opens on a new row
        // and not on the current set.
        NewSetMode = 1;
        sady().insert();
        TFrmSada* d = setDialog();
        d->show();
        d->Edit1->setText(name);
        d->Memo1->setPlainText(description);
        RunHandler([d] { d->Button1Click(); });
    }

    // Chooses a box item by its object number, sign, house or aspect position.
    void choose(QComboBox* box, int position) { box->setCurrentIndex(position); }
    // Turns an object number into its place in a box. Entries of ObjectList without a positive
    // number take no place, and counting starts at 1 because position 0 is "nothing chosen". With
    // the numbers 1, 0, 4 in the first three entries, object 4 is at position 2. An object that
    // isn't listed gives -1.
    int objectPosition(int objectNumber)
    {
        for (int i = 1; i <= 30; ++i)
            if (ObjectList[i].Cislo == objectNumber) {
                int pos = 0;
                for (int j = 1; j <= i; ++j)
                    if (ObjectList[j].Cislo > 0) ++pos;
                return pos;
            }
        return -1;
    }

    // Filled by a case before it saves a set; one value is used up per attempt at a name.
    std::vector<std::uint64_t> draws;
};

TEST_F(SetsTest, NewSetIsATableOfTenColumnsAndARowBothInTheFile)
{
    start();
    draws = {2147483648ULL};  // -2^31 read as signed: 2147483648
    saveNewSet(u"Moje sada"_qs, u"Vlastní <výklady> & \\ {poznámky}"_qs);
    EXPECT_FALSE(FrmSada->isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // The name and description must be stored exactly as typed, with the markup characters,
    // backslash and braces unchanged.
    EXPECT_EQ(sqlite3("texty.dbm", u"select Nazev, Popis from Sady where Tbl = '2147483648'"_qs),
              QStringList{u"Moje sada|Vlastní <výklady> & \\ {poznámky}"_qs});
    EXPECT_EQ(sqlite3("texty.dbm", u"select name || ':' || type from pragma_table_info('2147483648')"_qs),
              (QStringList{"Typ:INTEGER", "Planeta1:INTEGER", "Znameni1:INTEGER", "Dum1:INTEGER", "Aspekt:INTEGER",
                           "Planeta2:INTEGER", "Znameni2:INTEGER", "Dum2:INTEGER", "Titul:TEXT", "Vyklad:TEXT"}));
    // A table name made of digits only has to be quoted to be read as an identifier.
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from \"2147483648\""_qs), QStringList{"0"});
    // Saving also makes the new set the active one: the setting, the rule dataset and the current
    // row of Sady must all point to it.
    EXPECT_EQ(sqlite3("personal.dbm", u"select Value from Sets where Klic = 'Sada'"_qs), QStringList{"2147483648"});
    EXPECT_EQ(astro().tableName(), u"2147483648"_qs);
    EXPECT_EQ(sady().text(u"Tbl"_qs), u"2147483648"_qs);
}

TEST_F(SetsTest, ANameThatIsATableAlreadyIsDrawnAgain)
{
    // The table exists without a row in Sady, so the check for a taken name has to look at the
    // tables of the file and not at the list of sets.
    sql("texty.dbm", u"create table \"5\" (x)"_qs);
    start();
    draws = {5, 6};
    saveNewSet(u"Druhá"_qs, {});
    EXPECT_EQ(sqlite3("texty.dbm", u"select Tbl from Sady where Nazev = 'Druhá'"_qs), QStringList{"6"});
    // The table that was there before must not be reused or filled.
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from \"5\""_qs), QStringList{"0"});
}

TEST_F(SetsTest, ARefusedNewSetWritesNothingAndKeepsTheTypedName)
{
    // The trigger lets the rule table be created but refuses the row in Sady, so saving fails
    // halfway through.
    sql("texty.dbm", u"create trigger refuse before insert on Sady begin select raise(abort, 'refused'); end"_qs);
    start();
    draws = {42};
    const int before = sady().recordCount();
    saveNewSet(u"Nová"_qs, u"text"_qs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(2294)));
    EXPECT_TRUE(FrmSada->isVisible());
    EXPECT_EQ(FrmSada->Edit1->text(), u"Nová"_qs);
    // No table 42 may be left behind: the table and its row are saved together or not at all.
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from sqlite_master where name = '42'"_qs), QStringList{"0"});
    FrmSada->reject();
    EXPECT_EQ(sady().recordCount(), before);
    // Closing the dialog has to cancel the pending insert, otherwise the dataset would still be in
    // an insert state for whatever uses it next.
    EXPECT_EQ(sady().state(), db::DatasetState::Browse);
}

TEST_F(SetsTest, ABlankNameIsMarkedAndClosingLeavesSadyAsItWas)
{
    start();
    const QStringList before = sqlite3("texty.dbm", u"select Nazev, Popis, Tbl from Sady order by rowid"_qs);
    // Spaces alone count as no name, and the dialog stays open for another try.
    saveNewSet(u"   "_qs, u"x"_qs);
    EXPECT_TRUE(IsMarkedInvalid(FrmSada->Edit1));
    EXPECT_TRUE(FrmSada->isVisible());
    EXPECT_EQ(FrmSada->Edit1->maxLength(), kSetNameMaxLength);
    FrmSada->reject();
    // Closing clears the mark, so the dialog, which is reused, doesn't open with an old error.
    EXPECT_FALSE(IsMarkedInvalid(FrmSada->Edit1));

    // Editing the current set and closing without saving.
    NewSetMode = 0;
    FrmSada->show();
    FrmSada->Edit1->setText(u"Přejmenovaná"_qs);
    FrmSada->reject();
    EXPECT_EQ(sqlite3("texty.dbm", u"select Nazev, Popis, Tbl from Sady order by rowid"_qs), before);
}

TEST_F(SetsTest, SettingsCommandsOpenTheEditorsModally)
{
    start();
    const struct {
        const char* button;
        int title;
    } commands[] = {{"CornerButton29", 556}, {"CornerSymbol", 558}};
    for (const auto& c : commands) {
        QString seen;
        // The timer has to be set before the click, because click() doesn't return until the modal
        // window is closed. It fires inside that window's event loop, notes the title and closes
        // it.
        QTimer::singleShot(0, [&seen] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                seen = w->windowTitle();
                w->close();
            }
        });
        auto* button = qobject_cast<QPushButton*>(window->control(QString::fromLatin1(c.button)));
        ASSERT_TRUE(button && button->isEnabled()) << c.button;
        button->click();
        EXPECT_EQ(seen, PhraseText(c.title)) << c.button;
    }
}

TEST_F(SetsTest, ARefusedRenameIsToldAndTheDialogStays)
{
    // The trigger stops only updates, so a rename fails while reading still works.
    sql("texty.dbm", u"create trigger refuse before update on Sady begin select raise(abort, 'read-only'); end"_qs);
    start();
    NewSetMode = 0;
    TFrmSada* d = setDialog();
    d->show();
    d->Edit1->setText(u"Jiný název"_qs);
    RunHandler([d] { d->Button1Click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1610))) << messages[0].toStdString();
    EXPECT_TRUE(d->isVisible());
    d->reject();
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from Sady where Nazev = 'Jiný název'"_qs), QStringList{"0"});
}

TEST_F(SetsTest, DeletingTheActiveSetDuringATextEditDropsItWhole)
{
    start();
    draws = {314};
    saveNewSet(u"Pomíjivá"_qs, {});
    window->tables().FDConnectionTexty.exec(u"insert into \"314\" values (1, 1, 1, 0, 0, 0, 0, 0, 'Slunce', 'text')"_qs);
    astro().refresh();
    // Counted first, so that the end of the test can show that deleting one set leaves the rules
    // of another alone.
    const QString rodarRows = sqlite3("texty.dbm", u"select count(*) from RodarED"_qs).value(0);
    TFrmAstroVyklad* e = editor();
    e->show();
    SelectInterpretationSet(u"314"_qs);  // the editor's list follows the active set
    RunHandler([e] { e->FormShow(); });
    // Object 1 is chosen so that the filter shows the inserted row; typing then edits that row.
    choose(e->ComboPlaneta1, objectPosition(1));
    ASSERT_EQ(astro().recordCount(), 1);
    // Typing alone puts the dataset into the Edit state. The table is then dropped with this edit
    // still open, which is the difficult part of the case.
    e->Memo1->setPlainText(u"rozepsaný text"_qs);  // an edit in progress
    ASSERT_EQ(astro().state(), db::DatasetState::Edit);

    answer = kAnswerYes;
    RunHandler([e] { e->Button3Click(); });
    // Just the question and no error after it, so the open edit was ended without a failed write
    // to the dropped table.
    EXPECT_EQ(messages, QStringList{PhraseText(1234)});
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from sqlite_master where name = '314'"_qs), QStringList{"0"});
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from Sady where Tbl = '314'"_qs), QStringList{"0"});
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from RodarED"_qs).value(0), rodarRows);
    // The first set by name is active: "Default English set" sorts first.
    EXPECT_EQ(ReadSetting(u"Sada"_qs, {}), u"VedudUZ"_qs);
    EXPECT_EQ(astro().tableName(), u"VedudUZ"_qs);
    EXPECT_EQ(e->ListBox1->count(), 3);
    e->reject();
}

TEST_F(SetsTest, TwoSetsOfOneNameAreChosenAndDeletedByTheirOwnRow)
{
    for (const char* t : {"111", "222"}) {
        sql("texty.dbm", QStringLiteral("create table \"%1\" (Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, "
                                        "Aspekt INTEGER, Planeta2 INTEGER, Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT)")
                             .arg(QLatin1String(t)));
        // The two rows differ only in Tbl, so neither the name nor the description can tell them
        // apart.
        sql("texty.dbm", u"insert into Sady (Nazev, Popis, Tbl) values ('Dvojče', '', ?)"_qs, {QString::fromLatin1(t)});
    }
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    // Looked up again on each use, so no item pointer is kept if the list is rebuilt in between.
    const auto twin = [e](int i) { return e->ListBox1->findItems(u"Dvojče"_qs, Qt::MatchExactly).value(i); };
    ASSERT_TRUE(twin(1));
    e->ListBox1->setCurrentItem(twin(1));
    const QString second = astro().tableName();
    e->ListBox1->setCurrentItem(twin(0));
    const QString first = astro().tableName();
    // Compared as sets, because the order of two equal names in the list isn't fixed.
    EXPECT_EQ(QSet<QString>({first, second}), QSet<QString>({u"111"_qs, u"222"_qs}));

    e->ListBox1->setCurrentItem(twin(1));
    answer = kAnswerYes;
    RunHandler([e] { e->Button3Click(); });
    // The twin that was not selected must survive with its row, while the selected one loses both
    // its row and its table.
    EXPECT_EQ(sqlite3("texty.dbm", u"select Tbl from Sady where Nazev = 'Dvojče'"_qs), QStringList{first});
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from sqlite_master where name = '"_qs + second + u"'"_qs),
              QStringList{"0"});
    e->reject();
}

TEST_F(SetsTest, TheOnlySetIsNotDeleted)
{
    sql("texty.dbm", u"delete from Sady where Tbl <> 'RodarED'"_qs);
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    RunHandler([e] { e->Button3Click(); });
    // This one message means that the question asked before a deletion never appeared.
    EXPECT_EQ(messages, QStringList{PhraseText(1236)});
    EXPECT_EQ(sqlite3("texty.dbm", u"select Tbl from Sady"_qs), QStringList{"RodarED"});
    e->reject();
}

TEST_F(SetsTest, ASetWithoutARuleTableIsToldAndTheActiveSetStays)
{
    // One row names a table that doesn't exist, the other a table with only two of the ten
    // columns. Both must be refused with the same message, which carries the table name.
    sql("texty.dbm", u"insert into Sady (Nazev, Popis, Tbl) values ('AAA chybí', '', 'Missing'), ('AAB kusá', '', 'Short')"_qs);
    sql("texty.dbm", u"create table Short (Typ INTEGER, Titul TEXT)"_qs);
    start();
    auto* chooser = new TFrmVyberSady(window);
    for (const char* table : {"Missing", "Short"}) {
        messages.clear();
        chooser->show();
        // Moves Sady to the broken set, as a choice in the window would, before the button is
        // pressed.
        ASSERT_TRUE(sady().locate(u"Tbl"_qs, QString::fromLatin1(table)));
        RunHandler([chooser] { chooser->Button1Click(); });
        EXPECT_EQ(messages, QStringList{PhraseText(2293).arg(QString::fromLatin1(table))}) << table;
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_EQ(astro().tableName(), u"RodarED"_qs);
        // The default is RodarED too, so this holds whether the setting was never written or still
        // has its old value.
        EXPECT_EQ(ReadSetting(u"Sada"_qs, u"RodarED"_qs), u"RodarED"_qs);
        chooser->reject();
    }
}

TEST_F(SetsTest, SavedRuleTakesTheConstellationAndDisablesNew)
{
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    // An object alone isn't enough for a new rule; the sign chosen next makes the constellation
    // complete.
    choose(e->ComboPlaneta1, objectPosition(1));
    EXPECT_FALSE(e->ButtNovy->isEnabled());
    choose(e->ComboZnameni1, 1);
    ASSERT_TRUE(e->ButtNovy->isEnabled());
    RunHandler([e] { e->ButtNovyClick(); });
    EXPECT_EQ(e->Edit1->text(), e->BuildDefaultTitle());
    EXPECT_FALSE(e->Edit1->text().isEmpty());

    // An empty text is refused and marked; nothing reaches the file.
    RunHandler([e] { e->ButtUlozClick(); });
    EXPECT_TRUE(IsMarkedInvalid(e->Memo1));
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from RodarED"_qs), QStringList{"0"});

    e->Memo1->setPlainText(u"Slunce v Beranu: <b>&amp;\n{druhý řádek}"_qs);
    RunHandler([e] { e->ButtUlozClick(); });
    // The text has a line break, so its one row arrives as two entries. The first carries the
    // eight numbers, with 0 for each box left alone.
    EXPECT_EQ(sqlite3("texty.dbm", u"select Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Vyklad from RodarED"_qs),
              (QStringList{u"1|1|1|0|0|0|0|0|Slunce v Beranu: <b>&amp;"_qs, u"{druhý řádek}"_qs}));
    // The saved rule now matches the chosen constellation, so a second one can't be started, but
    // this one can be deleted.
    EXPECT_FALSE(e->ButtNovy->isEnabled());
    EXPECT_TRUE(e->ButtSmaz->isEnabled());
    e->reject();
}

TEST_F(SetsTest, ANewRulePostedByABoxChangeKeepsTheConstellationOfNew)
{
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    choose(e->ComboPlaneta1, objectPosition(1));
    choose(e->ComboZnameni1, 1);
    RunHandler([e] { e->ButtNovyClick(); });
    e->Memo1->setPlainText(u"text"_qs);
    // House 5 is chosen while the rule is pending. The rule must be stored with house 0, as it was
    // when New was pressed, and not with the values the boxes show at the time of posting.
    choose(e->ComboDum1, 5);  // posts the pending rule
    EXPECT_EQ(sqlite3("texty.dbm", u"select Typ, Planeta1, Znameni1, Dum1 from RodarED"_qs), QStringList{"1|1|1|0"});

    // The same through closing the window.
    choose(e->ComboDum1, 0);
    // A different sign is needed here: the first rule already fills sign 1, which would leave New
    // disabled.
    choose(e->ComboZnameni1, 2);
    RunHandler([e] { e->ButtNovyClick(); });
    e->Memo1->setPlainText(u"druhý"_qs);
    e->reject();
    EXPECT_EQ(sqlite3("texty.dbm", u"select Znameni1, Vyklad from RodarED order by rowid"_qs),
              (QStringList{"1|text", u"2|druhý"_qs}));
}

TEST_F(SetsTest, ANewRuleWithoutTextIsCancelledNotPosted)
{
    sql("texty.dbm", u"insert into RodarED values (1, 1, 1, 5, 0, 0, 0, 0, 'Stará', 'stará')"_qs);
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    choose(e->ComboPlaneta1, objectPosition(1));
    choose(e->ComboZnameni1, 2);
    RunHandler([e] { e->ButtNovyClick(); });
    // Moving to a grid row ends the pending rule. It has a suggested title but no text, so it is
    // dropped, and the dataset must be back in Browse.
    RunHandler([e] { e->Grid1SelectCell(0); });
    EXPECT_EQ(astro().state(), db::DatasetState::Browse);
    choose(e->ComboZnameni1, 3);
    RunHandler([e] { e->ButtNovyClick(); });
    // Closing the window is the second way out and must drop the rule as well.
    e->reject();
    EXPECT_EQ(sqlite3("texty.dbm", u"select Titul from RodarED"_qs), QStringList{u"Stará"_qs});
}

TEST_F(SetsTest, DeletingARuleReachesTheFileAtOnce)
{
    sql("texty.dbm", u"insert into RodarED values (1, 4, 0, 7, 0, 0, 0, 0, 'Venuše', 'v')"_qs);
    start();
    TFrmAstroVyklad* e = editor();
    e->show();
    choose(e->ComboPlaneta1, objectPosition(4));
    ASSERT_EQ(astro().recordCount(), 1);
    // The answer No must leave the row in the file; only Yes deletes it.
    answer = kAnswerNo;
    RunHandler([e] { e->ButtSmazClick(); });
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from RodarED"_qs), QStringList{"1"});
    answer = kAnswerYes;
    RunHandler([e] { e->ButtSmazClick(); });
    EXPECT_EQ(messages.last(), PhraseText(1239));
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from RodarED"_qs), QStringList{"0"});
    // No rule is left under the filter, so there is nothing more to delete.
    EXPECT_FALSE(e->ButtSmaz->isEnabled());
    e->reject();
}

TEST_F(SetsTest, SymbolRowsExistOnlyWhileSomeLanguageHoldsAText)
{
    // Only these rows, whatever degree texts the shipped file holds.
    sql("texty.dbm", u"delete from Symbol"_qs);
    // Degree 10 has a text in each language; degree 11 has a row but no text at all.
    sql("texty.dbm", u"insert into Symbol values (1, 10, 'česky', 'slovensky', 'english'), (1, 11, NULL, NULL, NULL)"_qs);
    start();
    auto* f = new TFrmSymbol(window);
    f->show();
    const QString column = NoteColumn;
    // The coalesce turns NULL into an empty string, so a missing text and a cleared one read the
    // same in the comparison.
    const auto rows = [&] { return sqlite3("texty.dbm", u"select Typ, Uhel, coalesce("_qs + column + u", '') from Symbol order by Uhel"_qs); };

    // Degree 0 has no row: visiting it and moving on leaves none.
    EXPECT_EQ(f->Memo1->toPlainText(), QString());
    // Changing the degree stores the text of the degree being left. The text typed at 5 is
    // therefore written when the box moves to 10.
    f->SpinBox1->setValue(5);
    f->Memo1->setPlainText(u"pět <&>"_qs);
    f->SpinBox1->setValue(10);
    EXPECT_EQ(f->Memo1->toPlainText(), sqlite3("texty.dbm", u"select "_qs + column + u" from Symbol where Uhel = 10"_qs).value(0));

    // Clearing one language keeps the row for the others.
    f->Memo1->clear();
    f->SpinBox1->setValue(11);  // a row without any text: deleted on leaving
    f->SpinBox1->setValue(12);
    // Degree 12 has no row and no text, so closing here must not add one.
    f->reject();
    EXPECT_EQ(rows(), (QStringList{u"1|5|pět <&>"_qs, u"1|10|"_qs}));
    // Degree 10 keeps its row: its text was cleared in the column on show, and the other two still
    // hold theirs.
    EXPECT_EQ(sqlite3("texty.dbm", u"select count(*) from Symbol where Uhel = 10 and (NoteCZ <> '' or NoteSK <> '' or NoteEN <> '')"_qs),
              QStringList{"1"});
}

}  // namespace
}  // namespace caelivo
