// forms/MessageBox.h - the one modal message box of the program (TFrmDotaz).
//
// A caller puts the text into QuestionText and the kind into QuestionKind
// (1 a question with Yes and No, 2 information with OK) and shows FrmDotaz
// modally. A question answers 6 (Yes) or 7 (No) and nothing else: Esc and a
// close by the window manager answer No, as does Enter right away (the focus
// starts on No). AskQuestion and ShowInformation do all three steps.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QPushButton;
class QTextEdit;

namespace caelivo {

inline QString QuestionText;
inline std::uint8_t QuestionKind = 0;

inline constexpr int kQuestion = 1;
inline constexpr int kInformation = 2;
// Modal results: the platform's numbers.
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerOk = 2;

class TFrmDotaz : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDotaz(QWidget* parent = nullptr);

    QTextEdit* Memo1;
    QPushButton* Button1;  // No
    QPushButton* Button2;  // Yes
    QPushButton* Button3;  // OK

    void FormShow();
    void Button3Click();

    // Shows the window modally with the current QuestionText and QuestionKind.
    int showModal();

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the captions in the new language.
    void changeEvent(QEvent* event) override;

public slots:
    void reject() override;

private:
    // The box as wide and high as its text needs (within the screen), in a
    // red that reads on its background.
    void fitToText();
    void setTextColour(const QColor& colour);
    // What Esc answers; a close by the window manager goes through reject too.
    int escapeAnswer() const;
};

inline TFrmDotaz* FrmDotaz = nullptr;

// Button1 := phrase 77 (No), Button2 := phrase 76 (Yes).
void LocaliseMessageBox();

// The message box as a question: 6 Yes or 7 No (No while the message box
// does not exist yet).
int AskQuestion(const QString& text);
// The message box as information; before it exists, the start-up messages'
// box.
void ShowInformation(const QString& text);

}  // namespace caelivo
