// platform/richtext/RichTextEditor.h - the rich-text editor and its bars.
//
// A QTextEdit that holds only what its files keep: text pasted, dropped or
// read is passed through the RTF writer and reader, so tables and links
// become text, pixel sizes become points and pictures go (unless the editor
// allows pictures). Its format bar (bold, italic, underline, font family,
// size, colour, alignment left/centre/right, bullets) and edit bar (cut,
// copy, paste, undo, redo, optionally open a file) share their actions with
// the context menu; Ctrl+B, Ctrl+I and Ctrl+U toggle the styles. Every action
// and control carries an object name; their texts are set by the program
// (see forms/RichTextBarsText.h), so this layer knows no phrase.
//
// The note-modified flag is the document's modified flag: every change of
// the text or its formatting sets it, whatever made the change.
#pragma once

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QList>
#include <QTextEdit>

class QAction;
class QComboBox;
class QFontComboBox;
class QToolBar;

namespace caelivo::ui {
class ColorCombo;
}

namespace caelivo::richtext {

enum class EditorAction {
    Bold, Italic, Underline, AlignLeft, AlignCenter, AlignRight, Bullets,
    Cut, Copy, Paste, Undo, Redo, OpenFile,
};

class RichTextEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);
    ~RichTextEditor() override;

    // Pictures are kept by paste, drop and reading (the report's editor);
    // off by default (a person's note).
    void setPicturesAllowed(bool allowed);
    bool picturesAllowed() const { return picturesAllowed_; }

    // The font of new text, and of text that names none.
    void setDefaultFont(const QFont& font);

    // Replaces the content by the RTF; the readable part of damaged data is
    // shown and the damage returned. Leaves the document unmodified and
    // without undo history.
    RtfReadResult loadRtf(const QByteArray& bytes);
    // As loadRtf from a file; a file that cannot be read leaves the editor
    // as it was.
    RtfReadResult loadRtfFile(const QString& path);
    // Replaces the content only when the file reads without damage (the
    // report window's open command).
    RtfReadResult openRtfFile(const QString& path);

    QByteArray rtf() const;
    // Saves as RTF; on success the document becomes unmodified.
    SaveResult saveRtf(const QString& path);

    bool isModified() const;
    void setModified(bool modified);
    bool isEmpty() const;

    QAction* action(EditorAction which) const;
    // The format bar and the edit bar, made on first call with `parent`.
    QToolBar* formatBar(QWidget* parent = nullptr);
    QToolBar* editBar(QWidget* parent = nullptr);
    // Whether the edit bar and the context menu offer "open file".
    void setOpenFileOffered(bool offered);

    QFontComboBox* fontFamilyCombo() const { return familyCombo_; }
    QComboBox* fontSizeCombo() const { return sizeCombo_; }
    ui::ColorCombo* fontColorCombo() const { return colorCombo_; }
    // The actions and the bar's controls, for the program's localiser.
    QList<QObject*> localisedControls() const;

    // Re-reads the document through the writer and reader, keeping only
    // what the files keep.
    static void Normalise(QTextDocument& document, bool pictures);

signals:
    // The document's modified flag changed.
    void modifiedChanged(bool modified);
    void openFileRequested();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void makeActions();
    RtfReadResult replaceContent(const QByteArray& bytes, bool onlyWhenSound);
    void adoptDocument(QTextDocument* document);
    void showCurrentFormat();
    void mergeFormat(const QTextCharFormat& format);
    void setAlignment(Qt::Alignment alignment);
    void toggleBullets(bool on);

    bool picturesAllowed_ = false;
    bool openFileOffered_ = false;
    QList<QAction*> actions_;
    QToolBar* formatBar_ = nullptr;
    QToolBar* editBar_ = nullptr;
    QFontComboBox* familyCombo_ = nullptr;
    QComboBox* sizeCombo_ = nullptr;
    ui::ColorCombo* colorCombo_ = nullptr;
    bool showingFormat_ = false;
};

}  // namespace caelivo::richtext
