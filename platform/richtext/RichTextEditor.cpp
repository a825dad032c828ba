// platform/richtext/RichTextEditor.cpp - the rich-text editor and its bars.
#include "platform/richtext/RichTextEditor.h"

#include "platform/richtext/CharProps.h"
#include "platform/richtext/Pictures.h"
#include "platform/ui/ColorCombo.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace caelivo::richtext {

namespace {

// A text editor that reads and writes RTF and offers its commands through two tool bars and a
// context menu. One set of actions, built from the table below, serves all three, so their checked
// and enabled states agree everywhere. User commands go through mergeFormat(), setAlignment() and
// toggleBullets() into the document; showCurrentFormat() carries the state at the cursor back to
// the controls. Loading swaps in a new document through replaceContent(), which must connect it
// and reset the actions. Pasted RTF and HTML pass through a temporary document first.
struct ActionEntry {
    EditorAction which;
    const char* objectName;
    bool checkable;
    // UnknownKey means that the action sets no shortcut of its own.
    QKeySequence::StandardKey key;
};

// The object names are what the program's localiser finds them by.
const ActionEntry kActions[] = {
    {EditorAction::Bold, "RichBold", true, QKeySequence::Bold},
    {EditorAction::Italic, "RichItalic", true, QKeySequence::Italic},
    {EditorAction::Underline, "RichUnderline", true, QKeySequence::Underline},
    {EditorAction::AlignLeft, "RichAlignLeft", true, QKeySequence::UnknownKey},
    {EditorAction::AlignCenter, "RichAlignCenter", true, QKeySequence::UnknownKey},
    {EditorAction::AlignRight, "RichAlignRight", true, QKeySequence::UnknownKey},
    {EditorAction::Bullets, "RichBullets", true, QKeySequence::UnknownKey},
    {EditorAction::Cut, "RichCut", false, QKeySequence::UnknownKey},
    {EditorAction::Copy, "RichCopy", false, QKeySequence::UnknownKey},
    {EditorAction::Paste, "RichPaste", false, QKeySequence::UnknownKey},
    {EditorAction::Undo, "RichUndo", false, QKeySequence::UnknownKey},
    {EditorAction::Redo, "RichRedo", false, QKeySequence::UnknownKey},
    {EditorAction::OpenFile, "RichOpenFile", false, QKeySequence::UnknownKey},
};

// Sizes offered by the size box; any other size to the half point may be typed.
const int kOfferedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Small drawn icons for the format bar, so it needs no icon theme.
QIcon DrawnIcon(EditorAction which)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5));
    auto letter = [&](const QString& text, bool bold, bool italic, bool underline) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(24);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, text);
    };
    auto lines = [&](const int (&from)[4], const int (&to)[4]) {
        // Four strokes six pixels apart, at heights 7, 13, 19 and 25; the two arrays give their
        // left and right ends.
        for (int i = 0; i < 4; ++i) painter.drawLine(from[i], 7 + 6 * i, to[i], 7 + 6 * i);
    };
    switch (which) {
    case EditorAction::Bold: letter(QStringLiteral("B"), true, false, false); break;
    case EditorAction::Italic: letter(QStringLiteral("I"), false, true, false); break;
    case EditorAction::Underline: letter(QStringLiteral("U"), false, false, true); break;
    case EditorAction::AlignLeft: lines({4, 4, 4, 4}, {28, 18, 28, 14}); break;
    case EditorAction::AlignCenter: lines({4, 9, 4, 11}, {28, 23, 28, 21}); break;
    case EditorAction::AlignRight: lines({4, 14, 4, 18}, {28, 28, 28, 28}); break;
    case EditorAction::Bullets:
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(painter.pen().color());
            painter.drawEllipse(QPointF(6, 8 + 8 * i), 1.5, 1.5);
            painter.drawLine(12, 8 + 8 * i, 28, 8 + 8 * i);
        }
        break;
    // Actions without a drawing get a null icon, which is why editBar() shows text only.
    default: return {};
    }
    return QIcon(pixmap);
}

// Five significant digits without trailing zeros: 12 gives "12", 10.5 gives "10.5", and even
// 1637.5 comes out whole.
QString SizeText(double points)
{
    return QString::number(points, 'g', 5);
}

}  // namespace

RichTextEditor::RichTextEditor(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
    // Has to come before the connections below, which look the actions up.
    makeActions();
    adoptDocument(document());
    connect(this, &QTextEdit::currentCharFormatChanged, this, [this] { showCurrentFormat(); });
    // Moving to another paragraph may change the alignment or list while the character format
    // stays the same, so the signal above would not be enough.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { showCurrentFormat(); });
    connect(this, &QTextEdit::copyAvailable, action(EditorAction::Cut), &QAction::setEnabled);
    connect(this, &QTextEdit::copyAvailable, action(EditorAction::Copy), &QAction::setEnabled);
    connect(this, &QTextEdit::undoAvailable, action(EditorAction::Undo), &QAction::setEnabled);
    connect(this, &QTextEdit::redoAvailable, action(EditorAction::Redo), &QAction::setEnabled);
}

RichTextEditor::~RichTextEditor() = default;

// Appends the actions in table order, and action() uses the enum value as the index. The table and
// EditorAction must therefore keep the same order, or commands end up on the wrong buttons.
void RichTextEditor::makeActions()
{
    for (const ActionEntry& entry : kActions) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(entry.objectName));
        a->setCheckable(entry.checkable);
        a->setIcon(DrawnIcon(entry.which));
        if (entry.key != QKeySequence::UnknownKey) {
            a->setShortcut(entry.key);
            // The shortcut works only while the focus is in this editor or a child of it, so
            // several editors in one window do not compete for the same key.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Attached to the editor itself, so the shortcut works even when no bar was ever made.
            addAction(a);
        }
        actions_.append(a);
    }
    // triggered() comes from the user's use of the action and not from setChecked(), so
    // showCurrentFormat() can update the check marks without formatting any text.
    connect(action(EditorAction::Bold), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    connect(action(EditorAction::Italic), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    connect(action(EditorAction::Underline), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    // The group is exclusive: checking one alignment clears the other two, which
    // showCurrentFormat() relies on.
    auto* alignments = new QActionGroup(this);
    for (auto [which, alignment] : {std::pair{EditorAction::AlignLeft, Qt::AlignLeft},
                                    std::pair{EditorAction::AlignCenter, Qt::AlignHCenter},
                                    std::pair{EditorAction::AlignRight, Qt::AlignRight}}) {
        QAction* a = action(which);
        alignments->addAction(a);
        connect(a, &QAction::triggered, this, [this, alignment = alignment] { setAlignment(alignment); });
    }
    connect(action(EditorAction::Bullets), &QAction::triggered, this, [this](bool on) { toggleBullets(on); });
    connect(action(EditorAction::Cut), &QAction::triggered, this, &QTextEdit::cut);
    connect(action(EditorAction::Copy), &QAction::triggered, this, &QTextEdit::copy);
    connect(action(EditorAction::Paste), &QAction::triggered, this, &QTextEdit::paste);
    connect(action(EditorAction::Undo), &QAction::triggered, this, &QTextEdit::undo);
    connect(action(EditorAction::Redo), &QAction::triggered, this, &QTextEdit::redo);
    connect(action(EditorAction::OpenFile), &QAction::triggered, this, &RichTextEditor::openFileRequested);
    // The availability signals report changes only, so the state of an empty, untouched document
    // is set by hand.
    action(EditorAction::Cut)->setEnabled(false);
    action(EditorAction::Copy)->setEnabled(false);
    action(EditorAction::Undo)->setEnabled(false);
    action(EditorAction::Redo)->setEnabled(false);
    action(EditorAction::OpenFile)->setVisible(false);
}

QAction* RichTextEditor::action(EditorAction which) const
{
    return actions_.at(static_cast<int>(which));
}

// Takes effect with the next load, save or paste; pictures already in the document are not
// touched.
void RichTextEditor::setPicturesAllowed(bool allowed)
{
    picturesAllowed_ = allowed;
}

void RichTextEditor::setDefaultFont(const QFont& font)
{
    document()->setDefaultFont(font);
    // Text without a font of its own follows the default font, so the family and size boxes may
    // now have to show something else.
    showCurrentFormat();
}

// The connection belongs to the document, not to the editor, so it has to be made again for each
// document put in place.
void RichTextEditor::adoptDocument(QTextDocument* document)
{
    connect(document, &QTextDocument::modificationChanged, this, &RichTextEditor::modifiedChanged);
}

RtfReadResult RichTextEditor::loadRtf(const QByteArray& bytes)
{
    return replaceContent(bytes, false);
}

// Reads into a new document and then swaps it in, so the content shown stays whole until the
// reading is over. With onlyWhenSound a damaged input changes nothing; without it, whatever could
// be read is shown and the damage is only reported in the result.
RtfReadResult RichTextEditor::replaceContent(const QByteArray& bytes, bool onlyWhenSound)
{
    // Read into a fresh document, laid out once when it is shown.
    auto* fresh = new QTextDocument(this);
    // Set before reading, so text without a font of its own looks as it did in the previous
    // document.
    fresh->setDefaultFont(document()->defaultFont());
    RtfReadOptions options;
    options.pictures = picturesAllowed_;
    const RtfReadResult result = ReadRtf(bytes, *fresh, options);
    if (onlyWhenSound && !result.ok()) {
        delete fresh;
        return result;
    }
    // Asked now, because after the swap isModified() speaks of the new document.
    const bool wasModified = isModified();
    // The editor's first document is deleted by setDocument; one read
    // earlier is this editor's to delete.
    const QPointer<QTextDocument> old = document();
    setDocument(fresh);
    // A fresh cursor: the editor's would keep the insertion format it had.
    setTextCursor(QTextCursor(fresh));
    adoptDocument(fresh);
    if (old && old->parent() == this) delete old;
    // A read document has no history and nothing selected.
    for (EditorAction which : {EditorAction::Undo, EditorAction::Redo, EditorAction::Cut, EditorAction::Copy})
        action(which)->setEnabled(false);
    // The new document does not report that the old one's changes are gone, so listeners such as a
    // save button are told here.
    if (wasModified) emit modifiedChanged(false);
    showCurrentFormat();
    return result;
}

namespace {

// The bytes of a file the reader accepts, or why there are none.
RtfReadResult ReadFileBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {RtfDamage::Unreadable, file.errorString()};
    // Checked before reading, so an oversized file is never brought into memory.
    if (file.size() > kMaxRtfFileSize) {
        return {RtfDamage::TooLarge,
                QStringLiteral("The file is larger than %1 MB.").arg(kMaxRtfFileSize / (1024 * 1024))};
    }
    bytes = file.readAll();
    // readAll() returns what it got even when reading broke off, so only the error state tells a
    // cut-off file from a complete one.
    if (file.error() != QFileDevice::NoError) return {RtfDamage::Unreadable, file.errorString()};
    return {};
}

}  // namespace

// Shows even a damaged file as far as it could be read; openRtfFile() keeps the current text in
// that case. A file that cannot be read at all changes nothing in either.
RtfReadResult RichTextEditor::loadRtfFile(const QString& path)
{
    QByteArray bytes;
    const RtfReadResult fileResult = ReadFileBytes(path, bytes);
    if (!fileResult.ok()) return fileResult;
    return replaceContent(bytes, false);
}

RtfReadResult RichTextEditor::openRtfFile(const QString& path)
{
    QByteArray bytes;
    const RtfReadResult fileResult = ReadFileBytes(path, bytes);
    if (!fileResult.ok()) return fileResult;
    return replaceContent(bytes, true);
}

QByteArray RichTextEditor::rtf() const
{
    RtfWriteOptions options;
    options.pictures = picturesAllowed_;
    return WriteRtf(*document(), options);
}

SaveResult RichTextEditor::saveRtf(const QString& path)
{
    const SaveResult result = SaveBytes(rtf(), path);
    // After a failed save the document stays modified, so the user's changes still count as
    // unsaved.
    if (result.ok) setModified(false);
    return result;
}

bool RichTextEditor::isModified() const
{
    return document()->isModified();
}

void RichTextEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

// A picture counts as content, since it takes up a character; a single formatted paragraph without
// text does not.
bool RichTextEditor::isEmpty() const
{
    return document()->isEmpty();
}

void RichTextEditor::setOpenFileOffered(bool offered)
{
    openFileOffered_ = offered;
    // Hides or shows the action in the edit bar; the context menu goes by the flag, because it
    // also leaves out the separator.
    action(EditorAction::OpenFile)->setVisible(offered);
}

// Built on the first call; later calls return the same bar and ignore their parent argument.
// Without a parent the bar becomes a sibling of the editor.
QToolBar* RichTextEditor::formatBar(QWidget* parent)
{
    if (formatBar_) return formatBar_;
    formatBar_ = new QToolBar(parent ? parent : parentWidget());
    formatBar_->setObjectName(QStringLiteral("RichFormatBar"));
    formatBar_->setIconSize(QSize(20, 20));
    for (EditorAction which : {EditorAction::Bold, EditorAction::Italic, EditorAction::Underline})
        formatBar_->addAction(action(which));
    formatBar_->addSeparator();
    familyCombo_ = new QFontComboBox(formatBar_);
    familyCombo_->setObjectName(QStringLiteral("RichFontFamily"));
    familyCombo_->setWritingSystem(QFontDatabase::Latin);
    familyCombo_->setMaximumWidth(200);
    formatBar_->addWidget(familyCombo_);
    sizeCombo_ = new QComboBox(formatBar_);
    sizeCombo_->setObjectName(QStringLiteral("RichFontSize"));
    sizeCombo_->setEditable(true);
    // A typed size is applied but not added to the offered ones.
    sizeCombo_->setInsertPolicy(QComboBox::NoInsert);
    for (int size : kOfferedSizes) sizeCombo_->addItem(QString::number(size));
    formatBar_->addWidget(sizeCombo_);
    colorCombo_ = new ui::ColorCombo(formatBar_);
    colorCombo_->setObjectName(QStringLiteral("RichFontColor"));
    formatBar_->addWidget(colorCombo_);
    formatBar_->addSeparator();
    for (EditorAction which : {EditorAction::AlignLeft, EditorAction::AlignCenter,
                               EditorAction::AlignRight, EditorAction::Bullets})
        formatBar_->addAction(action(which));

    connect(familyCombo_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        // Ignores changes that showCurrentFormat() makes itself; otherwise merely moving the
        // cursor could reformat text.
        if (showingFormat_) return;
        QTextCharFormat f;
        f.setFontFamilies(QStringList{font.family()});
        mergeFormat(f);
    });
    // Takes a chosen or typed size, with a comma or a point as the decimal sign. "10,3" becomes
    // 10.3, doubles to 20.6, rounds to 21 and is applied as 10.5; "0,2" rounds to 0 and is raised
    // to 1. Text that is no positive number changes nothing, and the box goes back to the size at
    // the cursor.
    connect(sizeCombo_, &QComboBox::textActivated, this, [this](const QString& text) {
        if (showingFormat_) return;
        QString t = text.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double points = t.toDouble(&ok);
        if (!ok || points <= 0) {
            showCurrentFormat();
            return;
        }
        // Files keep sizes to the half point, from 1 to 1638 points.
        const double kept = std::clamp(std::nearbyint(points * 2) / 2, 1.0, 1638.0);
        QTextCharFormat f;
        f.setFontPointSize(kept);
        mergeFormat(f);
        // Replaces the typed text by the size really applied.
        showCurrentFormat();
    });
    connect(colorCombo_, &ui::ColorCombo::colorChosen, this, [this] {
        QTextCharFormat f;
        // Built from the plain RGB value, which leaves out transparency: the text colour is always
        // opaque.
        f.setForeground(QColor(colorCombo_->color().rgb()));
        mergeFormat(f);
    });
    // The boxes are new and empty, and the cursor may already stand in formatted text.
    showCurrentFormat();
    return formatBar_;
}

QToolBar* RichTextEditor::editBar(QWidget* parent)
{
    if (editBar_) return editBar_;
    editBar_ = new QToolBar(parent ? parent : parentWidget());
    editBar_->setObjectName(QStringLiteral("RichEditBar"));
    editBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    editBar_->addAction(action(EditorAction::OpenFile));
    for (EditorAction which : {EditorAction::Cut, EditorAction::Copy, EditorAction::Paste,
                               EditorAction::Undo, EditorAction::Redo})
        editBar_->addAction(action(which));
    return editBar_;
}

// The three boxes exist only after formatBar() was called, so a list fetched earlier holds the
// actions alone.
QList<QObject*> RichTextEditor::localisedControls() const
{
    QList<QObject*> controls;
    for (QAction* a : actions_) controls.append(a);
    if (familyCombo_) controls.append(familyCombo_);
    if (sizeCombo_) controls.append(sizeCombo_);
    if (colorCombo_) controls.append(colorCombo_);
    return controls;
}

// Merging changes only the properties set in the given format: making a selection bold keeps its
// italics, colours and sizes, even where they differ from word to word.
void RichTextEditor::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        // Without a selection the format applies to what is typed next.
        mergeCurrentCharFormat(format);
        return;
    }
    cursor.mergeCharFormat(format);
    // textCursor() returned a copy, so the editor's current format is updated separately.
    mergeCurrentCharFormat(format);
}

void RichTextEditor::setAlignment(Qt::Alignment alignment)
{
    QTextEdit::setAlignment(alignment);
}

void RichTextEditor::toggleBullets(bool on)
{
    QTextCursor cursor = textCursor();
    // Groups all the changes below into one undo step.
    cursor.beginEditBlock();
    if (on) {
        cursor.createList(QTextListFormat::ListDisc);
    } else {
        // Without a selection both ends are the cursor position, and the loop handles just that
        // paragraph.
        const QTextBlock first = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            // Paragraphs outside any list are passed over and keep their indent.
            if (QTextList* list = b.textList()) {
                list->remove(b);
                QTextCursor c(b);
                // Fetched after the removal on purpose: a format taken earlier would still name
                // the list and put the paragraph back into it. Removal also adds the list's indent
                // to the paragraph, which is why it is set to 0.
                QTextBlockFormat f = b.blockFormat();
                f.setIndent(0);
                c.setBlockFormat(f);
            }
            // Tested after the work, so the last paragraph is included.
            if (b == last) break;
        }
    }
    cursor.endEditBlock();
}

// Carries state from the text to the controls only. The flag and the signal blockers keep the
// boxes from answering with a format change of their own. Boxes are skipped while the format bar
// does not exist.
void RichTextEditor::showCurrentFormat()
{
    showingFormat_ = true;
    const QTextCharFormat format = currentCharFormat();
    const CharProps props = CharPropsOf(format, document()->defaultFont());
    action(EditorAction::Bold)->setChecked(props.bold);
    action(EditorAction::Italic)->setChecked(props.italic);
    action(EditorAction::Underline)->setChecked(props.underline);
    const QTextCursor cursor = textCursor();
    switch (AlignmentOf(cursor.blockFormat())) {
    case ParagraphAlignment::Center: action(EditorAction::AlignCenter)->setChecked(true); break;
    case ParagraphAlignment::Right: action(EditorAction::AlignRight)->setChecked(true); break;
    // Justified text has no button of its own and shows as left-aligned.
    default: action(EditorAction::AlignLeft)->setChecked(true); break;
    }
    action(EditorAction::Bullets)->setChecked(cursor.currentList() != nullptr);
    if (familyCombo_) {
        const QSignalBlocker block(familyCombo_);
        familyCombo_->setCurrentFont(QFont(props.family));
    }
    if (sizeCombo_) {
        const QSignalBlocker block(sizeCombo_);
        // Half points back to points: 21 shows as "10.5".
        sizeCombo_->setEditText(SizeText(props.halfPoints / 2.0));
    }
    if (colorCombo_) {
        const QSignalBlocker block(colorCombo_);
        // The automatic colour is shown as black; the text itself keeps having no colour set.
        colorCombo_->setColor(props.color.isValid() ? props.color : QColor(Qt::black));
    }
    showingFormat_ = false;
}

// Sends the document through the RTF writer and reader, so that pasted HTML keeps only what a
// saved file could hold. Links are left out in writing. The bytes are complete before the same
// document is read into again.
void RichTextEditor::Normalise(QTextDocument& document, bool pictures)
{
    RtfWriteOptions writeOptions;
    writeOptions.pictures = pictures;
    writeOptions.links = false;
    const QByteArray bytes = WriteRtf(document, writeOptions);
    RtfReadOptions readOptions;
    readOptions.pictures = pictures;
    ReadRtf(bytes, document, readOptions);
}

bool RichTextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    if (source->hasImage()) return picturesAllowed_;
    return source->hasText() || source->hasHtml() || source->hasFormat(QStringLiteral("text/rtf"))
           || source->hasFormat(QStringLiteral("application/rtf"));
}

// Takes the richest form on offer: RTF, then HTML, then a picture, then plain text. RTF and HTML
// go through a temporary document and are inserted as a fragment at the end; a picture or plain
// text goes in directly and returns early.
void RichTextEditor::insertFromMimeData(const QMimeData* source)
{
    QTextDocument incoming;
    // Gives text without a font of its own the same base as in the editor while it is converted.
    incoming.setDefaultFont(document()->defaultFont());
    RtfReadOptions readOptions;
    readOptions.pictures = picturesAllowed_;
    QTextCursor cursor = textCursor();
    if (source->hasFormat(QStringLiteral("text/rtf")) || source->hasFormat(QStringLiteral("application/rtf"))) {
        const QByteArray rtfBytes = source->hasFormat(QStringLiteral("text/rtf"))
                                        ? source->data(QStringLiteral("text/rtf"))
                                        : source->data(QStringLiteral("application/rtf"));
        ReadRtf(rtfBytes, incoming, readOptions);
    } else if (source->hasHtml()) {
        incoming.setHtml(source->html());
        Normalise(incoming, picturesAllowed_);
    } else if (source->hasImage()) {
        if (!picturesAllowed_) return;
        InsertPicture(cursor, qvariant_cast<QImage>(source->imageData()));
        return;
    } else if (source->hasText()) {
        // Plain text takes on the format at the cursor.
        cursor.insertText(source->text());
        return;
    } else {
        return;
    }
    // Pictures of the incoming document go with it under their own names.
    if (picturesAllowed_) {
        for (QTextBlock b = incoming.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                const QString name = f.toImageFormat().name();
                // The fragment carries only the picture's name. Without this copy the editor's
                // document would have no data to draw or save under it.
                document()->addResource(QTextDocument::ImageResource, QUrl(name),
                                        incoming.resource(QTextDocument::ImageResource, QUrl(name)));
            }
        }
    }
    cursor.insertFragment(QTextDocumentFragment(&incoming));
    ensureCursorVisible();
}

void RichTextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns once the menu is closed, and the menu is then deleted; the actions belong to
    // the editor and live on.
    std::unique_ptr<QMenu> menu(createContextMenu(this));
    menu->exec(event->globalPos());
}

// Each call makes a new menu, which the caller or the parent has to delete. It shares its actions
// with the bars, so nothing needs to be set up here for their states.
QMenu* RichTextEditor::createContextMenu(QWidget* parent)
{
    auto* m = new QMenu(parent);
    QMenu& menu = *m;
    if (openFileOffered_) {
        menu.addAction(action(EditorAction::OpenFile));
        menu.addSeparator();
    }
    for (EditorAction which : {EditorAction::Cut, EditorAction::Copy, EditorAction::Paste})
        menu.addAction(action(which));
    menu.addSeparator();
    for (EditorAction which : {EditorAction::Undo, EditorAction::Redo}) menu.addAction(action(which));
    menu.addSeparator();
    for (EditorAction which : {EditorAction::Bold, EditorAction::Italic, EditorAction::Underline})
        menu.addAction(action(which));
    menu.addSeparator();
    for (EditorAction which : {EditorAction::AlignLeft, EditorAction::AlignCenter,
                               EditorAction::AlignRight, EditorAction::Bullets})
        menu.addAction(action(which));
    return m;
}

}  // namespace caelivo::richtext
