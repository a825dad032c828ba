// app/MainWindow.h - the main window (TForm1, instance Form1).
//
// The hub of the program: a top bar, an accordion of command sections on the
// left, the chart picture in the middle with its floating pop-ups, the three
// person sections on the right and a status bar. The window owns the data
// files' connections and shared tables (SharedTables), shows chart slots in
// its person frames, computes and draws them, keeps the here-and-now chart
// in step with the clock and loads persons, places and events into slots.
//
// The code is split by subject: layout and pop-ups (MainWindowLayout.cpp),
// data files and closing (MainWindowData.cpp), first showing
// (MainWindowShow.cpp), chart slots and the clock (ChartSlots.cpp), pickers
// (Pickers.cpp), language and captions (Language.cpp).
#pragma once

#include "app/SharedTables.h"
#include "core/ChartModel.h"

#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QButtonGroup;
class QAction;
class QMenu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSlider;
class QSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTextEdit;
class QTimer;
class QVariantAnimation;
class QPropertyAnimation;

namespace caelivo {

namespace ui {
class CheckGroup;
class DatasetModel;
}  // namespace ui

class TFramePravy;
class TFrameUlozOsoby;
class ChartImage;
class MainWindowChartHost;
class MainWindowPeopleHost;
class PlaceLookup;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- data files (MainWindowData.cpp) ---------------------------------
    // Checks, restores and backs up the data files of the working directory,
    // opens them and the shared tables. False: the program ends.
    bool FormCreate();
    // Stores the panel widths, removes a temporary person and writes every
    // pending change. False when the user chose to keep the window open
    // after changes could not be saved.
    bool FormClose();
    SharedTables& tables() { return *tables_; }

    // ---- first showing (MainWindowShow.cpp) --------------------------------
    void FormShow();

    // ---- chart slots and the clock (ChartSlots.cpp) ------------------------
    void ShowChartInPanel();
    void SetHereAndNow(bool atHome);
    void TimerTadyTedTimer();
    // What a tick of TimerTadyTed runs: TimerTadyTedTimer, unless a handler
    // or a computation is running.
    void TimerTick();
    bool SaveEventFromSlot(bool asNew);
    bool SavePersonFromSlot(bool asNew);
    void EnablePersonSaveButtons(bool unsavedOnly);
    void FillObjectCheckList();
    void HideAllPopups();
    void SwitchAccordion(int section);
    void ShowDateRangeMessage();
    TFramePravy* currentFrame() const;
    TFrameUlozOsoby* currentPersonBar() const;

    // ---- pickers (Pickers.cpp) -----------------------------------------------
    void CornerButton8Click();
    void SearchOsobaChange();
    void SearchOsobaChangeTracking();
    void Button1Click();
    void FramePlaceButtonClick(TFramePravy* frame);
    void SearchMistaPopupChange();
    void SearchMistaPopupChangeTracking();
    void ButtonOKMistoClick();
    // The places window at the first place (the settings section's
    // CornerButton3) or at the current slot's place (a frame's CornerButton10).
    void CornerButton3Click();
    void FramePlacesClick(TFramePravy* frame);
    // Set while the place picker's search changes its filter: the first
    // place found is applied once, by the search itself.
    bool placeFilterChanging = false;
    void ButtEventOpenClick();
    void SearchEventChangeTracking();
    void ButtOKEventClick();
    void ButtEventSaveClick(QPushButton* sender);
    void ButtEventDeleteClick();
    void InitTransitSlot();
    void UpdateEventButtons();

    // ---- layout and pop-ups (MainWindowLayout.cpp) ---------------------------
    void PositionPersonPicker();
    void PositionPlacePicker();
    void PositionAspectPanel();
    void PositionEventPicker();
    void PositionObjectPanel();
    void PositionProgramPanel();
    void PositionAstrologyPanel();
    void PositionDrawingPanel();
    void Panel1Resize();
    void Image1Resize();
    void ButtPravyClick();
    void ButtLevyClick();
    void ButtonOsobyCloseClick();
    void ButtonMistaCloseClick();
    void Button6Click();
    // The saved notice over the chart at the height of `button`.
    void ShowSavedToast(QWidget* button, const QString& text);

    // ---- language and captions (Language.cpp) ------------------------------
    void ApplyLanguage();
    void LocaliseMainForm();

    // ---- hover and status bar (Hover.cpp) ----------------------------------
    // Finds what lies under a point of the picture, fills the status bar and
    // redraws when the hovered item changes (setting MysAspekt).
    void Image1MouseMove(QPointF point);
    // A right click on a hovered item shows the detail window (FrmInfo) anew.
    void Image1MouseUp(Qt::MouseButton button);
    // The hover is over (ClearHover): the status bar emptied, and the next
    // item the mouse enters redraws the picture.
    void HoverCleared();

    // ---- picture export (SavePicture.cpp) ----------------------------------
    // Saves the picture as a JPG file, on white when CheckJPGBW is set; a
    // failed write is reported and opens nothing.
    void ButtJPGClick();

    // ---- news and manual (News.cpp) ------------------------------------------
    // Shows the news window when there is one (ShowNewsWindow, app/News.h).
    void ButtNovinkyClick();
    // Opens ManualZA.pdf (English) or ManualCV4.pdf with the desktop;
    // message 1194 with the file's path when it is not in the working
    // directory.
    void ButtManualClick();

    // ---- about and quick tips (InfoTextCommands.cpp) -------------------------
    // Close the information window when it is open, so that it is built
    // anew, set InfoTextMode to 1 (about) or 2 (tips) and show it modeless.
    void ButtInfoTextClick();
    void ButtRadyClick();

    // ---- person bar (PersonBar.cpp) ----------------------------------------
    // Save (CornerButton13) and save as (CornerButton14) of the current slot.
    // Save as leaves the new person the current Osoby row with its ID in the
    // slot, and loads it as the natal chart in modes 0 and 1; a refusal or a
    // failed write ends in SilentAbort with nothing marked.
    void PersonBarSaveClick(TFrameUlozOsoby* bar);
    void PersonBarSaveAsClick(TFrameUlozOsoby* bar);
    // Delete (CornerButton18): after a Yes, the slot's person leaves Osoby
    // with its events; the natal chart, or the here-and-now chart with the
    // person picker when the natal person went, is shown.
    void PersonBarDeleteClick(TFrameUlozOsoby* bar);
    // Red shadow and focus on the frame's name edit, then SilentAbort.
    [[noreturn]] void NameCheck(TFramePravy* frame);

    // ---- persons and time-changes windows (PersonsOpeners.cpp) --------------
    // The persons window at the first person (CornerButton2).
    void ButtInfoClick();
    // The states and their clock changes (CornerButton4).
    void CornerButton4Click();
    // The persons window on its events tab at the transit slot's event.
    void ButtEventDetailClick();
    // The person bar: the slot's person (CornerButton15), a new person
    // loaded into the current slot after its save (CornerButton16), the
    // slot's person's note (CornerButton17); each closes after a save.
    void PersonBarDetailClick();
    void PersonBarNewClick();
    void PersonBarNoteClick();
    // Ctrl+S, F12, Ctrl+N: save, save as, new person in modes 2 and 3.
    void MenuItem7Click();
    void MenuItem8Click();
    void MenuItem9Click();

    // ---- person frame (PersonFrame.cpp) -------------------------------------
    // User changes in a frame; a frame that is not the current one does nothing.
    // Date or time: the year kept within MinYear..MaxYear always; a typed
    // change (the focus in the date or time edit) moves the slot and, in
    // mode 0, stops the clock.
    void DateNativitaChange(TFramePravy* frame);
    // Unknown time: 12:00 and no houses; cleared, a stored person's time
    // comes back. The zone is 0 without a state.
    void CheckCasNeznamyNativitaChange(TFramePravy* frame);
    // The user's choice of sex (0 to 2) in the current frame.
    void ComboSexChange(TFramePravy* frame);
    // The name edited after a name check: stored in the slot, the edit back
    // to a display.
    void LabelJmenoNativitaEditStop(TFramePravy* frame);
    void CheckDomyNativitaChange(TFramePravy* frame);
    // The objects pop-up: ten items a column, 100 px a column; the first
    // seven and the objects the slot cannot compute are disabled.
    void CornerButton11Click(TFramePravy* frame);
    // The aspects pop-up: the 20 kinds ticked as the current mode shows them.
    void CornerButton12Click(TFramePravy* frame);
    void CheckKresliAspektyChange(TFramePravy* frame);
    void CheckBox1Change(TFramePravy* frame);
    void ComboDomyNativitaChange(TFramePravy* frame);

    // ---- settings pop-ups (SettingsPopups.cpp, SettingsHandlers.cpp) -------
    // Opening loads the controls from the settings; the check boxes and
    // combos run their change handlers as a user change does, the radio
    // group and the check groups run none.
    void CornerButton1Click();   // program settings
    void CornerButton20Click();  // astrology settings
    void CornerButton22Click();  // drawing settings
    void ButtonZavriNastaveniClick();
    void ComboStatChange();
    void ComboVzhledChange();
    void CheckBackDayChange();
    void CheckBox1Change();  // ecliptic longitude (astrology pop-up)
    void CheckBox2Change();
    void CheckDenNocChange();
    void ComboNastavDomyChange();
    void ComboNastavDomyKruhChange();
    void ComboZnameniVladceChange();
    void ComboVladceChange();
    void RadioOrientace1RadioButtonChange(int item);
    void CheckSiderChange();
    void CheckBox4Change();
    void CheckBox5Change();
    void CheckBox6Change();
    void CheckBox7Change();
    void CheckBox8Change();
    void CheckDekanyChange();
    void CheckAspektSymbolChange();
    void CheckAspektSymbolMysChange();
    void TrackBar1Change();
    void CheckJPGBWChange();
    void CheckJPGOpenChange();
    void CheckAspektyCheckBoxChange(int item);
    void CheckObjektyCheckBoxChange(int item);

    // ---- commands (ChartCommands.cpp, KeyboardMenu.cpp) ---------------------
    void CornerButton13Click();  // combined chart of natal and partner
    void CornerButton14Click();  // composite chart
    void CornerButton15Click();  // swap natal and partner
    void CornerButton6Click();   // here and now on or off
    void CornerButton24Click();  // animation
    void CornerButton31Click();  // interpretation report (also CornerButton32, CornerButton33)
    // The period searches (SearchCommands.cpp): aspects over a period (or,
    // with no aspect kind shown for the transit chart, message 67 and the
    // aspects pop-up), the constellation search (an unsaved chart of modes
    // 0 and 1 stored first as the temporary natal person) and ephemerides.
    void CornerButton26Click();
    void CornerButton27Click();
    void CornerButton28Click();
    // AnalysesOpeners.cpp: the chart summary from each chart section, made
    // anew at each click; the directions window (transit section) shown.
    void CornerButton21Click();
    void CornerButton25Click();
    // The position tables and the aspect grid (TableCommands.cpp), from the
    // buttons of all three sections.
    void CornerButton19Click();
    void CornerButton23Click();
    // Biorhythms (BioCommand.cpp): closed first when open, so that its
    // geometry is stored, then shown again modeless for the slot on display.
    void CornerButtonBioClick();
    // The four pillars (CornerButton35) and the tattva periods (CornerButton36,
    // CornerButton37) of the chart on display (OtherSystemsCommands.cpp):
    // refused with a message when the slot lacks what they need, else made
    // anew at each click.
    void CornerButton35Click();
    void CornerButton36Click();
    // Numerology (NumerologyCommands.cpp): the window for the chart on
    // display, made anew and shown modeless; the text editor modally.
    void CornerButton30Click();
    void CornerButton34Click();
    void CornerButton38Click();
    void ButtCloseClick();
    // The name edit icon of any frame: edits the current frame's name.
    void FramePravy1ImageControl1Click();
    // The natal section of a combined chart: the natal person back into
    // slot 2 (from Osoby, or the slot as it was when it was no stored
    // person), or the person picker when that person is gone.
    void ReopenCombinedNatal();
    // The keyboard menu: Ctrl+O, Ctrl+M, F5, F6, F7, F8 (Ctrl+S, F12 and
    // Ctrl+N with the persons window's openers).
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem6Click();
    QAction* MenuItem1 = nullptr;
    QAction* MenuItem2 = nullptr;
    QAction* MenuItem3 = nullptr;
    QAction* MenuItem4 = nullptr;
    QAction* MenuItem5 = nullptr;
    QAction* MenuItem6 = nullptr;
    QAction* MenuItem7 = nullptr;
    QAction* MenuItem8 = nullptr;
    QAction* MenuItem9 = nullptr;
    // The extra menu of the top bar (ExtraMenu.cpp): calendars and tools.
    void Button7Click();
    void MenuItem11Click();  // date calculator
    void MenuItem15Click();  // Sun window
    void MenuItem13Click();  // picture of the day
    QMenu* PopupMenuExtra = nullptr;
    QAction* MenuItem10 = nullptr;  // lunar calendar
    QAction* MenuItem15 = nullptr;  // Sun window
    QAction* MenuItem11 = nullptr;  // date calculator
    QAction* MenuItem12 = nullptr;  // birthday finder
    QAction* MenuItem13 = nullptr;  // picture of the day
    void MenuItem10Click();          // LunarCommands.cpp
    void MenuItem12Click();          // birthday finder, ExtraMenu.cpp
    // FrmOsoby modally after the caller set its requests (the birthday
    // finder's detail).
    void ShowPersonsWindowModal() { showPersonsWindow(); }
    // The natal person a combined chart in slot 2 replaced (-1 and below:
    // none stored), and that slot as it was.
    std::int64_t CombinedNatalId = -1;
    std::optional<Clovek> PreCombineNatal;

    // ---- section switches (SectionSwitches.cpp) ------------------------------
    void Label3Click();  // natal (Label3, Label7, F5)
    void Label4Click();  // partner (Label4, Label8, F6)
    void Label5Click();  // transit (Label5, Label9, F7)
    void Label6Click();  // settings

    // ---- object choice and orbs (ObjectChoiceWindow.cpp, OrbWindow.cpp) ------
    // The object choice window modally; then the object counts, what each
    // slot can compute, and the charts recomputed, the natal slot first.
    void CornerButton7Click();
    // The orb settings window modally.
    void CornerButton5Click();
    // The rule-text editor and the degree-symbolism editor, each modal.
    void CornerButton29Click();
    void CornerSymbolClick();

    // ---- colours (ColourWindow.cpp) ------------------------------------------
    // The colour window, made anew on each click and shown modeless.
    void ButtColorClick();

    // ---- version-3 data (Verze3Command.cpp) ------------------------------------
    // Asks before a repeated conversion, then the conversion window modally.
    void ButtVerze3Click();

    // ---- controls --------------------------------------------------------------
    // Top bar.
    QWidget* Panel2;
    QWidget* Panel9;
    QWidget* Panel11;
    QWidget* Panel12;
    QPushButton* ButtLevy;
    QPushButton* ButtPravy;
    QPushButton* ButtJPG;
    QCheckBox* CheckJPGBW;
    QCheckBox* CheckJPGOpen;
    QPushButton* Button7;
    QPushButton* ButtClose;
    QPushButton* ButtInfoText;
    QPushButton* ButtNovinky;
    QPushButton* ButtRady;
    QPushButton* ButtManual;

    // Left panel: four accordion sections.
    QSplitter* Splitter3;
    QSplitter* Splitter2;
    QWidget* PanelLevy;
    QWidget* PanelLevyNativita;
    QWidget* PanelLevyPartner;
    QWidget* PanelLevyTranzit;
    QWidget* PanelLevyNastav;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QWidget* Panel6;
    QWidget* Panel7;
    QWidget* Panel8;
    QWidget* Panel5;
    QPushButton* CornerButton24;  // animation
    QPushButton* CornerButton30;  // numerology
    QPushButton* CornerButton38;  // Celtic trees
    QPushButton* CornerButtonBio;
    QPushButton* CornerButton35;  // Tibet and China
    QPushButton* CornerButton36;  // tattvas

    // Right panel: three person sections.
    QWidget* PanelPravy;
    QWidget* PanelPravyNativita;
    QWidget* PanelPravyPartner;
    QWidget* PanelPravyTranzit;
    QWidget* PanelPravyNat;
    QWidget* PanelPravyPar;
    QWidget* PanelPravyTran;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* CornerButton6;  // here and now
    QCheckBox* CheckTadyTed;
    QPushButton* CornerButton8;  // choose a person
    QPushButton* CornerButton9;  // choose a person (partner)
    TFramePravy* FramePravy1;
    TFramePravy* FramePravy2;
    TFramePravy* FramePravy3;
    TFrameUlozOsoby* FrameUlozOsoby1;
    TFrameUlozOsoby* FrameUlozOsoby2;
    QLabel* Label10;  // caption of the event buttons
    QPushButton* ButtEventOpen;
    QPushButton* ButtEventSave;
    QPushButton* ButtEventSaveAs;
    QPushButton* ButtEventDelete;
    QPushButton* ButtEventDetail;
    QFrame* Circle1;
    QFrame* Circle2;
    QFrame* Circle3;
    QFrame* Circle4;
    QFrame* Circle5;
    QFrame* Circle6;
    QFrame* Circle7;
    QVariantAnimation* FloatAnimation1;
    QVariantAnimation* FloatAnimation2;
    QVariantAnimation* FloatAnimation3;
    QVariantAnimation* FloatAnimation4;
    QVariantAnimation* FloatAnimation5;
    QVariantAnimation* FloatAnimation6;
    QVariantAnimation* FloatAnimation7;

    // Chart area.
    QWidget* Panel1;
    ChartImage* Image1;
    QWidget* PanelOsoby;
    QLineEdit* SearchOsoba;
    QTableView* GridOsobyPopup;
    QPushButton* Button1;
    QPushButton* ButtonOsobyClose;
    QWidget* PanelMista;
    QLineEdit* SearchMistaPopup;
    QTableView* GridMistaPopup;
    QPushButton* ButtonOKMisto;
    QPushButton* ButtonMistaClose;
    QWidget* PanelEvent;
    QLineEdit* SearchEvent;
    QTableView* GridEvent;
    QPushButton* ButtOKEvent;
    QPushButton* Button6;
    QWidget* PanelAspekty;
    ui::CheckGroup* CheckAspekty;
    QPushButton* Button2;
    QWidget* PanelObjekty;
    ui::CheckGroup* CheckObjekty;
    QPushButton* ButtonObjekty;
    QWidget* PanelProgram;
    QPushButton* ButtonZavriNastaveni;
    QWidget* PanelAstrologie;
    QPushButton* Button3;
    QWidget* PanelKresli;
    QPushButton* Button5;
    // Program settings pop-up.
    QLabel* Label15;
    QLabel* Label2;
    QComboBox* ComboStat;  // language
    QComboBox* ComboVzhled;
    QCheckBox* CheckBackDay;
    QPushButton* ButtVerze3;
    // Astrology settings pop-up.
    QLabel* Label16;
    QCheckBox* CheckBox1;  // ecliptic longitude
    QCheckBox* CheckBox2;  // decimal degrees
    QCheckBox* CheckDenNoc;
    QLabel* Label17;
    QLabel* Label18;
    QComboBox* ComboNastavDomy;
    QComboBox* ComboNastavDomyKruh;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QComboBox* ComboZnameniVladce;
    QComboBox* ComboVladce;
    QGroupBox* RadioOrientace1;
    QButtonGroup* RadioOrientace1Items;
    QCheckBox* CheckSider;
    QLabel* Label11;
    QSpinBox* SpinBoxJaro;
    // Drawing settings pop-up.
    QLabel* Label22;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox8;
    QCheckBox* CheckDekany;
    QCheckBox* CheckAspektSymbol;
    QCheckBox* CheckAspektSymbolMys;
    QLabel* Label24;
    QSlider* TrackBar1;  // glyph size 5 to 15 (tenths)
    QPushButton* ButtColor;
    QFrame* PanelUlozeno;
    QTextEdit* MemoUlozeno;
    QPropertyAnimation* FloatAnimation9;

    // Status bar.
    QWidget* PanelStatus;
    QLabel* StatusObjekt1;
    QLabel* StatusDelka;
    QLabel* StatusDeklinace;
    QLabel* StatusSirka;
    QLabel* StatusSmer;
    QLabel* StatusRychlost;
    QLabel* StatusSila;

    QTimer* TimerTadyTed;

    ui::DatasetModel* personsModel;
    ui::DatasetModel* placesModel;
    ui::DatasetModel* eventsModel;

    // ---- state -----------------------------------------------------------
    int OpenAccordionSection = 0;
    bool LanguageComboLive = false;
    // The first showing has run to its end: from then on a missing style
    // file is the user's choice and is reported.
    bool FirstShowingDone = false;
    int AppliedLanguage = 0;
    bool SaveToastEnabled = true;
    std::int64_t TransitNatalId = -1;
    // The hover code the chart was last redrawn for.
    byte LastHoveredObject = 0;
    // Minute (whole minutes of the local date-time number) the clock last
    // renewed the here-and-now chart at.
    double ClockMinute = -1;

    // The section buttons by name, for the captions.
    QWidget* control(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildTopBar();
    QWidget* buildLeftPanel();
    QWidget* buildRightPanel();
    QWidget* buildChartArea();
    QWidget* buildStatusBar();
    void buildPopups();
    void connectHandlers();
    void connectCommands();
    void buildKeyboardMenu();
    void buildExtraMenu();
    void localiseExtraMenu();
    void connectPersonsOpeners();
    void connectAnalysesOpeners();
    void connectTableCommands();
    void connectOtherSystemsCommands();
    void connectNumerologyCommands();
    void connectCeltTreeCommand();
    void connectInfoTextCommands();
    // FrmOsoby modally, then the pickers' lists read again.
    void showPersonsWindow();
    // The controls of the settings pop-ups, and their handlers' connections.
    void buildSettingsPopups();
    void placePopup(QWidget* panel, int x, int y);
    int popupX(QWidget* panel) const;
    void limitSidePanels();
    void togglePanel(QWidget* panel, const QString& key);
    // Reads the current place row into the slot: MistoID, stat, name,
    // coordinates; a damaged place is told and leaves the slot (false).
    bool readPlaceRow(int slot);
    // The place row of MistoID, or (told to the user: missing or damaged)
    // the home place or the first place; false when that was not the slot's.
    bool locatePlaceOf(int slot);
    // Zone, Julian day and house system of a slot after a loader.
    void finishLoadedSlot(int slot);
    void reloadModel(ui::DatasetModel* model, QTableView* grid);
    void openPlacesWindow(QWidget* owner);
    void gridRowChosen(QTableView* grid);
    void installPeopleHost();
    void setSavingQuietly(bool quiet);
    void showNatalSection();
    // Stores an unsaved chart of modes 0 and 1 as the temporary natal person.
    void storeTemporaryNatal();
    // The events of the natal person only.
    void FilterEventsOfNatal();

    std::unique_ptr<SharedTables> tables_;
    std::unique_ptr<MainWindowPeopleHost> peopleHost_;
    std::unique_ptr<MainWindowChartHost> chartHost_;
    std::unique_ptr<PlaceLookup> placeLookup_;
    bool tablesOpen_ = false;
    bool shown_ = false;
    QHash<QString, QWidget*> controls_;
};

inline TForm1* Form1 = nullptr;

// The house system of a loaded slot: PreferDum below 66 degrees north,
// PreferDumKruh at and above (southern places never count as polar); values
// outside 1 to 16 give the defaults 1 and 5.
int HouseSystemForLatitude(double latitude);

}  // namespace caelivo
