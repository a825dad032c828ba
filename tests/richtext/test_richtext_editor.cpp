// The rich-text editor: the note-modified flag follows every change, text
// from outside keeps only what the files keep, the bars and shortcuts format,
// files that cannot be read leave the editor as the caller needs.
#include "RichTextCases.h"

#include "platform/richtext/RichTextEditor.h"
#include "platform/ui/ColorCombo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFontComboBox>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>

#include <functional>

#include <gtest/gtest.h>

using namespace caelivo::richtext;
using namespace caelivo::richtext::testing;

namespace {

// Drives a rich-text editor in a shown window the way a user would, through actions, boxes, keys,
// clipboard and drop events, and reads the outcome from its document. SetUp loads the same
// three-word note before each test, so positions in the tests are fixed: "first" starts at 0,
// "second" at 6 and "third" at 13. Most checks select a word with selectWord, apply a command, and
// compare propsAt(7) inside "second" with propsAt(1) inside "first". The note reaches the editor
// through WriteRtf and loadRtf, so these tests depend on the RTF writer and reader too.
class Editor : public ::testing::Test {
public:
    void SetUp() override
    {
        editor.setDefaultFont(TestDefaultFont());
        editor.formatBar(&window);
        editor.editBar(&window);
        // Giving a widget a new parent hides it, so this comes before window.show(), which then
        // shows the editor together with the window.
        editor.setParent(&window);
        window.show();
        editor.setFocus();
        editor.loadRtf(WriteRtf(document("first second third")));
    }

    // One static document is refilled on each call, so the returned reference holds the given text
    // just until the next call. Callers pass it straight to WriteRtf. The nested braces make one
    // paragraph with one run.
    static QTextDocument& document(const char* text)
    {
        static QTextDocument d;
        Build(d, {{{{QString::fromUtf8(text)}}}});
        return d;
    }

    // Counts words from 0: for n = 1 the cursor goes to the start, one word on to position 6, and
    // extends to 12, which selects "second". The caret ends up behind the word.
    void selectWord(int n)
    {
        QTextCursor c(editor.document());
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, n);
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        editor.setTextCursor(c);
    }

    CharProps propsAt(int position) const
    {
        QTextCursor c(editor.document());
        // A cursor reports the format of the character before it, hence the + 1: propsAt(7) puts
        // the cursor at 8 and reads the "e" of "second". It also makes position 0 refer to the
        // first character.
        c.setPosition(position + 1);
        return CharPropsOf(c.charFormat(), editor.document()->defaultFont());
    }

    QWidget window;
    // Declared after the window so that it is destroyed first. The window is its Qt parent, and
    // would otherwise delete a member that was not allocated on the heap.
    RichTextEditor editor;
};

}  // namespace

TEST_F(Editor, EveryKindOfChangeSetsTheModifiedFlag)
{
    // Each entry is a name for the failure trace and a change applied to the fixture. A new way of
    // changing the note can be covered by adding an entry, which must alter the freshly loaded
    // text or its format and cause a single flag change.
    const std::vector<std::pair<const char*, std::function<void(Editor&)>>> changes = {
        {"typing", [](Editor& e) { QTest::keyClicks(&e.editor, QStringLiteral("x")); }},
        {"bold from the bar", [](Editor& e) { e.selectWord(1); e.editor.action(EditorAction::Bold)->trigger(); }},
        {"centre from the bar", [](Editor& e) { e.editor.action(EditorAction::AlignCenter)->trigger(); }},
        {"bullets from the bar", [](Editor& e) { e.editor.action(EditorAction::Bullets)->trigger(); }},
        {"colour from the bar",
         [](Editor& e) {
             e.selectWord(0);
             e.editor.fontColorCombo()->setColor(Qt::red);
             // The signal is raised by hand after setColor, in place of a user picking the colour
             // from the list.
             emit e.editor.fontColorCombo()->colorChosen();
         }},
        {"paste from the bar",
         [](Editor& e) {
             QApplication::clipboard()->setText(QStringLiteral("pasted"));
             e.editor.action(EditorAction::Paste)->trigger();
         }},
        {"drop",
         [](Editor& e) {
             // The events only point to the mime data and do not own it, so the test deletes it
             // after the drop. Enter, move and drop go to the viewport, which is the widget that
             // receives drag events in a scroll area.
             auto* mime = new QMimeData;
             mime->setText(QStringLiteral("dropped"));
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.editor.viewport(), &enter);
             QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.editor.viewport(), &move);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.editor.viewport(), &drop);
             delete mime;
             // Confirms that the text arrived, so a drop that merely set the flag would not pass.
             EXPECT_TRUE(e.editor.toPlainText().contains(QStringLiteral("dropped")));
         }},
        {"cut from the bar", [](Editor& e) { e.selectWord(2); e.editor.action(EditorAction::Cut)->trigger(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        editor.loadRtf(WriteRtf(document("first second third")));
        ASSERT_FALSE(editor.isModified());
        // Created after loading, so flag changes made by the load itself are not counted.
        QSignalSpy spy(&editor, &RichTextEditor::modifiedChanged);
        change(*this);
        EXPECT_TRUE(editor.isModified());
        // The check must stop the test here, because the next line reads the first recorded
        // signal.
        ASSERT_EQ(spy.size(), 1);
        EXPECT_TRUE(spy.at(0).at(0).toBool());
    }
    // Loading and saving clear it.
    QTemporaryDir dir;
    // The cut in the last round has left the flag set, so the save starts from a modified note.
    EXPECT_TRUE(editor.saveRtf(dir.filePath(QStringLiteral("n.rtf"))).ok);
    EXPECT_FALSE(editor.isModified());
}

TEST_F(Editor, ShortcutsToggleStyles)
{
    // Qt matches window shortcuts against the active window, so the keys are sent only after the
    // window has become active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor.setFocus();
    const struct {
        Qt::Key key;
        // A pointer to the member lets one loop check a different property for each key.
        bool CharProps::*prop;
    } cases[] = {{Qt::Key_B, &CharProps::bold}, {Qt::Key_I, &CharProps::italic}, {Qt::Key_U, &CharProps::underline}};
    for (const auto& c : cases) {
        selectWord(1);
        QTest::keyClick(&editor, c.key, Qt::ControlModifier);
        EXPECT_TRUE(propsAt(7).*c.prop) << char(c.key);
        EXPECT_FALSE(propsAt(1).*c.prop);
        // The selection is not renewed between the two presses, so the second one acts on the same
        // word and must take the style off again.
        QTest::keyClick(&editor, c.key, Qt::ControlModifier);
        EXPECT_FALSE(propsAt(7).*c.prop) << char(c.key);
    }
}

TEST_F(Editor, SizeBoxKeepsHalfPoints)
{
    const struct {
        const char* typed;
        // Comma and point both work as the decimal sign. Sizes go to the nearest half-point: 10.3
        // points are 20.6 half-points, so 21. Too large a size is cut to 3276 half-points, and
        // text that is no number, zero or a negative size leaves the 14 points, 28 half-points, as
        // they were.
        int halfPoints;
    } cases[] = {{"10,5", 21}, {"10.5", 21}, {"10.3", 21}, {"72", 144}, {"5000", 3276}, {"abc", 28}, {"0", 28}, {"-3", 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        editor.loadRtf(WriteRtf(document("first second third")));
        selectWord(1);
        // Emitting the signal stands for confirming typed text in the box, without sending single
        // keys. The first word is checked too, to show that the size stays within the selection.
        emit editor.fontSizeCombo()->textActivated(QString::fromLatin1(c.typed));
        EXPECT_EQ(propsAt(7).halfPoints, c.halfPoints);
        EXPECT_EQ(propsAt(1).halfPoints, 28);
    }
}

TEST_F(Editor, BarsFormatTheSelection)
{
    selectWord(0);
    editor.fontFamilyCombo()->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
    EXPECT_EQ(propsAt(1).family, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(propsAt(7).family, QStringLiteral("Liberation Sans"));

    editor.action(EditorAction::AlignRight)->trigger();
    EXPECT_EQ(AlignmentOf(editor.document()->begin().blockFormat()), ParagraphAlignment::Right);
    EXPECT_TRUE(editor.action(EditorAction::AlignRight)->isChecked());
    EXPECT_FALSE(editor.action(EditorAction::AlignLeft)->isChecked());

    editor.action(EditorAction::Bullets)->trigger();
    EXPECT_NE(editor.document()->begin().textList(), nullptr);
    editor.action(EditorAction::Bullets)->trigger();
    EXPECT_EQ(editor.document()->begin().textList(), nullptr);
    // Taking the bullets off must also leave no indent behind from the list.
    EXPECT_EQ(editor.document()->begin().blockFormat().indent(), 0);

    // The bars show the format at the caret.
    selectWord(1);
    editor.action(EditorAction::Bold)->trigger();
    QTextCursor c = editor.textCursor();
    // At 8 the character before the caret is in the bold "second"; at 2 it is in "first", which is
    // not bold and was set to the serif font above.
    c.setPosition(8);
    editor.setTextCursor(c);
    EXPECT_TRUE(editor.action(EditorAction::Bold)->isChecked());
    c.setPosition(2);
    editor.setTextCursor(c);
    EXPECT_FALSE(editor.action(EditorAction::Bold)->isChecked());
    EXPECT_EQ(editor.fontFamilyCombo()->currentFont().family(), QStringLiteral("Liberation Serif"));

    // After reading, the bars show the format of the first character.
    editor.loadRtf("{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\b\\fs33 Title\\par}");
    EXPECT_TRUE(editor.action(EditorAction::Bold)->isChecked());
    EXPECT_EQ(editor.fontSizeCombo()->currentText(), QStringLiteral("16.5"));
}

TEST_F(Editor, ActionsCarryNamesAndTheContextMenuOffersThem)
{
    // The caller owns the returned menu. The actions in it belong to the editor and are used again
    // after this.
    std::unique_ptr<QMenu> menu(editor.createContextMenu(nullptr));
    const QList<QAction*> inMenu = menu->actions();
    QStringList names;
    for (QObject* control : editor.localisedControls()) names << control->objectName();
    // The order counts as well as the names: actions first, then the three boxes. A control that
    // is added, renamed or moved needs the same change here.
    EXPECT_EQ(names, (QStringList{"RichBold", "RichItalic", "RichUnderline", "RichAlignLeft", "RichAlignCenter",
                                  "RichAlignRight", "RichBullets", "RichCut", "RichCopy", "RichPaste", "RichUndo",
                                  "RichRedo", "RichOpenFile", "RichFontFamily", "RichFontSize", "RichFontColor"}));
    // Menu and bars must share the very same action objects, so that a checked or disabled state
    // agrees in both places.
    for (EditorAction a : {EditorAction::Bold, EditorAction::Italic, EditorAction::Underline, EditorAction::Cut,
                           EditorAction::Copy, EditorAction::Paste, EditorAction::Undo, EditorAction::Redo,
                           EditorAction::AlignCenter, EditorAction::Bullets}) {
        EXPECT_TRUE(inMenu.contains(editor.action(a))) << editor.action(a)->objectName().toStdString();
        EXPECT_TRUE(editor.formatBar()->actions().contains(editor.action(a))
                    || editor.editBar()->actions().contains(editor.action(a)));
    }
    EXPECT_FALSE(inMenu.contains(editor.action(EditorAction::OpenFile)));
    editor.setOpenFileOffered(true);
    QSignalSpy open(&editor, &RichTextEditor::openFileRequested);
    // A second menu is built after the switch, since the first was filled while the open command
    // was not offered.
    std::unique_ptr<QMenu> withOpen(editor.createContextMenu(nullptr));
    ASSERT_TRUE(withOpen->actions().contains(editor.action(EditorAction::OpenFile)));
    editor.action(EditorAction::OpenFile)->trigger();
    EXPECT_EQ(open.size(), 1);
}

TEST_F(Editor, PastedTextKeepsOnlyWhatFilesKeep)
{
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral(
        "<p style='font-size:20px'>Big <a href='http://example.org'>link</a> <b>bold</b></p>"
        "<table><tr><td>c1</td><td>c2</td></tr></table>"
        "<p><img src='missing.png' width='10' height='10'>after<span style='background:yellow'>mark</span></p>"));
    // The clipboard takes ownership of the mime data, so unlike in the drop case above it is not
    // deleted here.
    QApplication::clipboard()->setMimeData(mime);
    editor.clear();
    editor.paste();
    const QString text = editor.document()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Big link bold"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("c1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("c2")));
    // This character stands for an embedded object in a document's text, so finding none means the
    // image left nothing behind.
    EXPECT_FALSE(text.contains(QChar::ObjectReplacementCharacter));
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            EXPECT_FALSE(f.isAnchor()) << it.fragment().text().toStdString();
            EXPECT_FALSE(f.isImageFormat());
            EXPECT_EQ(f.background().style(), Qt::NoBrush);
            // Sizes have to be in points after the paste, because the files store half-points and
            // have no place for pixels.
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPixelSize));
        }
    }
    // Qt keeps a table as a child frame of the root frame, so no child frames means that just the
    // text of the cells remains.
    EXPECT_EQ(editor.document()->rootFrame()->childFrames().size(), 0);  // no table left
    // 20 pixels are 15 points.
    EXPECT_EQ(propsAt(0).halfPoints, 30);

    // A picture is taken only by an editor that allows pictures.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto* picture = new QMimeData;
    picture->setImageData(image);
    QApplication::clipboard()->setMimeData(picture);
    const QString before = editor.toPlainText();
    editor.paste();
    EXPECT_EQ(editor.toPlainText(), before);
    // The clipboard still holds the same picture, so the permission is the one thing that differs
    // between the two pastes.
    editor.setPicturesAllowed(true);
    editor.paste();
    EXPECT_EQ(editor.toPlainText().count(QChar::ObjectReplacementCharacter), 1);
}

TEST_F(Editor, DamagedFilesShowTheReadablePartOrLeaveTheEditorAlone)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.rtf"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both groups are left open at the end of the file, which the reader reports as truncated
    // although the text can be read.
    file.write("{\\rtf1 readable {\\b part");
    file.close();

    // The report's open command: the editor stays as it was.
    const RtfReadResult refused = editor.openRtfFile(damaged);
    EXPECT_EQ(refused.damage, RtfDamage::Truncated);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("first second third"));
    EXPECT_EQ(editor.openRtfFile(dir.filePath(QStringLiteral("none.rtf"))).damage, RtfDamage::Unreadable);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("first second third"));

    // A note: the readable part, unmodified, without undo (even after edits).
    QTest::keyClicks(&editor, QStringLiteral("typed"));
    ASSERT_TRUE(editor.action(EditorAction::Undo)->isEnabled());
    const RtfReadResult note = editor.loadRtfFile(damaged);
    EXPECT_EQ(note.damage, RtfDamage::Truncated);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("readable part"));
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_FALSE(editor.action(EditorAction::Undo)->isEnabled());

    // A sound file opens.
    editor.loadRtf(WriteRtf(document("sound")));
    ASSERT_TRUE(editor.saveRtf(dir.filePath(QStringLiteral("sound.rtf"))).ok);
    // Emptied first, so the text found afterwards can only have come from the file.
    editor.clear();
    EXPECT_TRUE(editor.openRtfFile(dir.filePath(QStringLiteral("sound.rtf"))).ok());
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("sound"));
}
