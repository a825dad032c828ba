// people/windows/Verze3Window.h - the conversion of version-3 data
// (TFrmVerze3, instance FrmVerze3).
//
// Made by the main window for each opening and shown modally, top-most. It
// finds the version-3 folders (or lets the user point to persons.xml),
// previews the persons and converts, on request, the persons with their places
// and events, any of the interpretation sets and the numerology texts.
//
// A conversion first reads and checks every chosen file (a fault: phrase 2350,
// nothing written), then copies personal.dbm and texty.dbm into verze3/ of the
// working directory (a failure: phrase 2351, nothing written), then runs each
// converter in a transaction of its own. A converter that fails is undone and
// named with its cause and the copies (phrase 2344); those before it stay.
// While it runs every control is off and the window does not close; the
// counts of converted and skipped rows, with the reasons, end the run.
#pragma once

#include "people/V3Packet.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace caelivo {

namespace ui {
class CheckGroup;
}

// The interpretation sets and numerology texts are converted by routines of
// the interpretations, which the main window hands in.
struct V3TextRoutines {
    std::function<V3Packet(const QString& path)> readSet;
    std::function<V3Packet(const QString& path)> readNumerology;
    std::function<V3Tally(const QString& name, const V3Packet& set, const V3Progress& progress)> convertSet;
    std::function<V3Tally(const V3Packet& numera, int language, const V3Progress& progress)> convertNumerology;
};
inline V3TextRoutines Verze3TextRoutines;

// Answers in place of the open dialog (tests): the chosen file, empty when
// cancelled. Empty: the dialog is shown.
inline std::function<QString(QWidget* parent)> Verze3OpenDialogHook;

// ConversionBusy: set while a conversion runs.
inline std::uint8_t ConversionBusy = 0;

class TFrmVerze3 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVerze3(QWidget* owner);
    ~TFrmVerze3() override;

    void FormShow();
    void Button1Click();  // find the folder
    void Button2Click();  // convert
    void Button3Click();  // close
    void CheckGroupAstroCheckBoxChange();

    QString V3DataFolder;
    QString V3SetsFolder;

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QLabel* Label2;
    QTableWidget* Grid1;
    QLabel* Label3;
    QCheckBox* CheckOsoby;
    QLabel* Label5;
    QCheckBox* CheckAstro;
    ui::CheckGroup* CheckGroupAstro;
    QGroupBox* Panel3;
    QLabel* Label4;
    QCheckBox* CheckNumera;
    QGroupBox* RadioNumera;
    QRadioButton* RadioNumeraItem0;
    QRadioButton* RadioNumeraItem1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* Label6;
    QProgressBar* ProgressBar1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void localise();
    void showPersons();
    void fillSets();
    void updateNumerologyPanel();
    void setBusy(bool busy);
    V3Progress progress();
};

inline QPointer<TFrmVerze3> FrmVerze3;

// The candidates the window looks in: the data folder under the user's
// profile (USERPROFILE), then the set folder under the program files
// (PROGRAMFILES) or in the data folder. Each taken when it exists, the later
// winning; a variable that is not set gives no candidate.
QString FindV3DataFolder();
QString FindV3SetsFolder(const QString& dataFolder);
// The set files of a folder (".xml" in any letter case), sorted by name.
QStringList ListV3InterpretationFiles(const QString& folder);

}  // namespace caelivo
