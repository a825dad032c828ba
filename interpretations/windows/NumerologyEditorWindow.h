// interpretations/windows/NumerologyEditorWindow.h - the numerology-text
// editor (TFrmNumVyklad, instance FrmNumVyklad).
//
// Shows the text of one vibration number, or of one digit occurring a
// number of times, in the interface language, and lets the user add, edit
// and delete it. A pending text is posted by Save, by choosing another
// kind, number or count, and by closing, once both its title and its text
// are filled; an incomplete one keeps the editor where it is, with the
// empty field marked, until it is completed or its changes are cancelled.
// Closing always leaves table Numera unfiltered, so the report finds every
// text. Created at start, shown modally by the main window; top-most.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caelivo {

class TFrmNumVyklad : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNumVyklad(QWidget* parent = nullptr);
    ~TFrmNumVyklad() override;

    void FormShow();
    // True when the editor may close: nothing pending, or the pending text
    // posted.
    bool FormClose();
    void RadioTyp1RadioButtonChange();
    void ComboCisloChange();
    void Button1Click();  // save
    void Button2Click();  // new
    void Button3Click();  // close
    void Button4Click();  // cancel changes
    void Button5Click();  // delete

    // Posts a pending insert or edit when its title and text are filled;
    // otherwise marks the empty field and returns false.
    bool SaveNumerologyText();
    // Saves, then filters the table by the chosen kind, number and count
    // and sets New and Delete. A pending text that cannot be saved keeps
    // its key: the boxes go back to it.
    void ApplyNumerologyFilter();

    QGroupBox* RadioTyp1;
    QRadioButton* RadioTyp1Item0;  // vibration number
    QRadioButton* RadioTyp1Item1;  // digit count
    QLabel* LabelCislo;
    QComboBox* ComboCislo;
    QLabel* LabelKrat;
    QComboBox* ComboKrat;
    QLabel* LabelTitul;
    QLineEdit* Edit1;       // title of the current text
    QLabel* LabelText;
    QPlainTextEdit* Memo1;  // the current text
    QPushButton* Button2;   // new
    QPushButton* Button1;   // save
    QPushButton* Button4;   // cancel changes
    QPushButton* Button5;   // delete
    QPushButton* Button3;   // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    struct Key {
        int typ = 1, cislo = 1, krat = 0;
        bool operator==(const Key&) const = default;
    };
    Key boxKey() const;
    void setBoxes(const Key& key);
    void showCurrentText();
    void startEditing();
    bool incompleteStays();

    QButtonGroup* kinds_ = nullptr;
    Key key_;              // the key the table is filtered by
    bool quiet_ = false;   // the editor itself is changing boxes or fields
};

inline TFrmNumVyklad* FrmNumVyklad = nullptr;

void LocaliseNumerologyEditor();

}  // namespace caelivo
