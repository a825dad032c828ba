// app/FramePravy.h - the person frame (TFramePravy) and the person bar
// (TFrameUlozOsoby) of the main window's right-hand panel.
//
// The frame shows one chart slot: name, local date and time, Julian day,
// zone, unknown birth time, place with coordinates, sex, house system and
// the drawing switches. ShowChartInPanel fills it. Its controls take input
// (PersonFrame.cpp); the name only after a name check opens it; the places
// window is not built yet.
// The bar holds the person commands: save, save as and delete
// (PersonBar.cpp); detail, new person and note open the persons window
// (PersonsOpeners.cpp).
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace caelivo {

namespace ui {
class DateEdit;
class TimeEdit;
}

// The dynamic property of LabelZonaNativita holding the zone offset shown
// after its caption: unset before the frame first shows a slot, empty while
// it shows no zone.
inline constexpr const char* kZoneShown = "zoneShown";

class TFramePravy : public QWidget {
    Q_OBJECT
public:
    explicit TFramePravy(const QString& name, QWidget* parent = nullptr);

    QLineEdit* LabelJmenoNativita;
    QLabel* Label10;
    ui::DateEdit* DateNativita;
    ui::TimeEdit* TimeNativita;
    QLabel* LabelJDNativita;
    QLabel* LabelZonaNativita;
    QCheckBox* CheckCasNeznamyNativita;
    QLabel* Label11;
    QLabel* LabelMistoNativita;
    QLabel* LabelSouradniceNativita;
    QPushButton* CornerButton9;   // another place: the place picker
    QPushButton* CornerButton10;  // the places window
    QLabel* Label12;
    QComboBox* ComboSex;
    QLabel* Label13;
    QComboBox* ComboDomyNativita;
    QCheckBox* CheckDomyNativita;
    QCheckBox* CheckKresliAspekty;
    QCheckBox* CheckBox1;          // aspects to the cusps too
    QPushButton* CornerButton11;  // objects pop-up
    QPushButton* CornerButton12;  // aspects pop-up
    QWidget* GridPanelLayout1;    // date, time, JD, zone
    QWidget* GridPanelLayout2;    // sex
    QWidget* GridPanelLayout3;    // place, coordinates, place buttons
    QWidget* GridPanelLayout4;    // house system
};

class TFrameUlozOsoby : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUlozOsoby(const QString& name, QWidget* parent = nullptr);

    QWidget* GridPanelLayout5;
    QLabel* Label14;
    QPushButton* CornerButton13;  // save
    QPushButton* CornerButton14;  // save as
    QPushButton* CornerButton15;  // detail
    QPushButton* CornerButton16;  // new person
    QPushButton* CornerButton17;  // note
    QPushButton* CornerButton18;  // delete
};

}  // namespace caelivo
