// people/windows/PlacesWindow.h - the places window (TFrmMista, instance
// FrmMista).
//
// A list of places with a search box; an editor of the current place's name,
// latitude and longitude (with their north/south and east/west switches) and
// state; deletion with its refusals; a map whose marker is moved by a
// double-click or a drag, found by address and saved as the current place or
// a new one, named after the city found there and given the state whose
// clock holds there (UlozMisto with ChooseState).
//
// The window works on the main window's TableMista and TableStat; whatever
// place is current when it closes is the chosen one. The edits reach the row
// when they are left and before every post; the rules of Mista (people/)
// post, apply and refresh the chart slots. Errors go to the window's own
// message panel. Made anew by each opener, shown modally, released on close.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <cstdint>

class QLabel;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QTableView;
class QTextEdit;

namespace caelivo {

namespace db {
class Dataset;
}
namespace ui {
class DatasetModel;
class MapView;
}

class TFrmMista : public QDialog {
    Q_OBJECT
public:
    explicit TFrmMista(QWidget* owner = nullptr);
    ~TFrmMista() override;

    void FormShow();
    void FormClose();
    void LocalisePlacesForm();

    // Pans the map to the point and moves the marker there, only for
    // |lat| < 90 and |lon| < 180.
    void UkazMisto(double lat, double lon);
    void SwitchSirka();
    void SwitchDelka();

    void StringGrid1SelChanged();
    void SearchEdit1Change();
    void SearchEdit2ChangeTracking();
    void EditNazevChangeTracking();
    void EditSirkaChangeTracking();
    void EditDelkaChangeTracking();
    void EditNazevExit();
    void EditSirkaExit();
    void EditDelkaExit();
    void Switch1Switch();
    void Switch2Switch();
    void GridStatClick();
    void Button3Click();  // new place
    void Button2Click();  // save
    void Button1Click();  // cancel changes
    void Button4Click();  // delete
    void ButtAnoClick();
    void ButtOKClick();   // also ButtNe
    void Button7Click();  // find the address
    void GMapMapDblClick(double lat, double lon);
    void GMapMarkerDragEnd(double lat, double lon);
    void Button8Click();  // correct the place from the marker
    void Button9Click();  // save the marker as a new place
    void Button5Click();  // close

    // Stores the marker as the current place (SaveAsNewPlace 0) or a new one
    // (1), named after the city there, with the state whose clock holds there.
    void UlozMisto();

    // The share of a post of TableMista while the window is open (see
    // PeopleHost::checkPlaceForm).
    QString checkPlaceForm();
    // The message panel: the lines in the red memo over the disabled window;
    // a question shows Yes and No, an information OK.
    void ShowMessagePanel(const QStringList& lines, bool question = false);

    // ---- controls ---------------------------------------------------------
    QWidget* Panel9;  // the whole client area
    QLineEdit* SearchEdit1;
    QTableView* StringGrid1;
    QWidget* Panel1;
    QLabel* Label9;
    QLabel* Label12;
    QLineEdit* EditNazev;
    QLabel* Label2;
    QLineEdit* EditSirka;
    QCheckBox* Switch1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label3;
    QLineEdit* EditDelka;
    QCheckBox* Switch2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label4;
    QTableView* GridStat;
    QLineEdit* SearchEdit2;
    QPushButton* Button3;
    QPushButton* Button2;
    QPushButton* Button1;
    QPushButton* Button4;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label10;
    QLineEdit* Edit2;
    QLabel* Label11;
    QLineEdit* Edit3;
    QPushButton* Button7;
    ui::MapView* GMap;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button5;
    QWidget* Panel5;  // the message panel
    QTextEdit* Memo1;
    QPushButton* ButtOK;
    QPushButton* ButtAno;
    QPushButton* ButtNe;

    // ---- state of the window's unit ----------------------------------------
    bool SaveAsNewPlace = false;
    std::int32_t ChosenStateId = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void buildLayout();
    void connectHandlers();
    db::Dataset& places() const;
    db::Dataset& states() const;
    void editRow();
    void cancelPending();
    // The current place into the edits, the switches and the lists.
    void showRow();
    void selectState();
    void reloadPlaces();
    void writeNameToRow();
    void writeCoordinateToRow(QLineEdit* edit, const char* field, double limit);
    void applyGeometry();
    void lookupFailed(const QStringList& lines, int cause);

    ui::DatasetModel* placesModel_;
    ui::DatasetModel* statesModel_;
    QString shownName_;  // the name of the current place as the edits got it
    bool shown_ = false;
    bool closed_ = false;
    int loading_ = 0;  // edits filled by the window, not typed
};

inline QPointer<TFrmMista> FrmMista;

// The signed number of a coordinate edit, read with the user's locale (or
// with "." as the separator); false for anything that is no finite number.
bool ReadCoordinate(const QString& text, double& value);

}  // namespace caelivo
