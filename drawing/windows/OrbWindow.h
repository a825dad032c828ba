// drawing/windows/OrbWindow.h - the orb settings window (TFrmOrbisy, instance FrmOrbisy).
//
// Edits OrbTable one aspect group at a time as an 18 x 18 grid of whole
// degrees 0 to 12, kept symmetric; the percentages of the table orbs that
// partner and transit charts allow (orbis_partner, orbis_tranzit) and the
// orb of the declination parallels (DeklOrbis). Edits reach OrbTable at once;
// Save stores the three settings and the 108 rows of table Orbis in one
// transaction and recomputes the aspects of the open charts; closing without
// a save reloads OrbTable from the table. Shown modally by the main window
// (CornerButton5Click).
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;

namespace caelivo {

// The settings' readings the window starts from: whole percentages 0 to 100
// (else 50) and a declination orb of 0 to 5 degrees (else 1).
int StoredOrbPercent(const QString& key);
int StoredDeclinationOrb();

// Stores the three settings and every row of OrbTable into table Orbis (rows
// it lacks are appended), all in one transaction.
void SaveOrbSettings(int declinationOrb, int partnerPercent, int transitPercent);

class TFrmOrbisy : public QDialog {
    Q_OBJECT
public:
    explicit TFrmOrbisy(QWidget* parent = nullptr);
    ~TFrmOrbisy() override;

    void FormShow();
    void FormClose();
    void FillOrbGrid(int group);
    void ComboBox1Change();
    // Stores the text of an edited cell (1..18, 1..18) of the shown group and
    // of its mirror cell. Empty is 0, above 12 is 12, below 0 is 0; a text
    // that is no whole number keeps the old value. A refused or changed
    // text is explained in a note at the cell. Returns the value kept.
    int GridOrbisCellEditValidateData(int column, int row, const QString& text);
    void TrackBar1Change();
    void TrackBar2Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QTableWidget* GridOrbis;
    QLabel* Label8;
    QLabel* Label3;
    QSlider* TrackBar1;
    QLabel* Label4;
    QLabel* Label5;
    QSlider* TrackBar2;
    QLabel* Label6;
    QLabel* Label7;
    QSpinBox* SpinBox1;
    QPushButton* Button1;  // save
    QPushButton* Button2;  // close
    QPushButton* Button3;  // revert

    bool OrbsSaved = false;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the captions in the new language.
    void changeEvent(QEvent* event) override;

public slots:
    void done(int result) override;

private:
    int group() const;
    void writeHeaders();
    void showCellHint(int column, int row, const QString& text);

    QObject* delegate_ = nullptr;  // the editor of the orb cells
};

inline TFrmOrbisy* FrmOrbisy = nullptr;

// Captions of the window from their phrases.
void LocaliseOrbsForm();

}  // namespace caelivo
