#pragma once

#include <QMainWindow>
#include <bitset>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppState.h"
#include "files/ClockReading.h"
#include "files/ReportFiles.h"
#include "files/StagedFiles.h"
#include "pages/aircraft/AirInputRules.h"
#include "pages/radiolink/LinkInputRules.h"
#include "pages/radiolink/LinkOutcome.h"
#include "pages/route/RouteInputRules.h"
// "Тропосферный канал"
#include "pages/tropo/TropoInputRules.h"
#include "pages/tropo/TropoOutcome.h"
#include "platform/ChartPicture.h"
#include "platform/FileDialogs.h"
#include "platform/MissingTilesMessage.h"
#include "platform/ScratchFolders.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class CanvasImage;
class ClickableLabel;
class FieldExits;
class TForm2;
class TForm3;
enum class CoverDirection;
enum class CoverageKmlKind;
enum class LinkPreset;
enum class TropoPreset;
struct FlightMargins;
struct CalcText;

// The main window: its pages, main menu, handlers and page routines.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The program's start passes true: the start-up window then opens when the
    // main window is first shown. Tests build the window without it.
    explicit TForm1(bool showStartupWindow = false, QWidget* parent = nullptr);
    ~TForm1() override;

    AppState& state() { return state_; }
    // This copy's own scratch folder under tmp/, as an absolute path: the route
    // writes its point pictures there and the route report takes them from there.
    const std::filesystem::path& ScratchFolder() const { return scratch_.Path(); }

    // Shell
    void FormActivate();
    void FormShow();
    void MenuItem72Click();
    void MenuItem71Click();
    void MenuItem44Click();

    // "Радиоканал": input set and refresh
    void SetID();
    void Edit18Exit();
    void Edit19Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit15Exit();
    void Edit16Exit();
    void Edit39Exit();
    void Edit46Exit();
    void Edit40Exit();
    void Edit47Exit();
    void Edit41Exit();
    void Edit49Exit();
    void Edit42Exit();
    void Edit50Exit();
    void Edit43Exit();
    void Edit51Exit();
    void Edit55Exit();
    void Edit56Exit();
    void Edit48Exit();
    void Edit54Exit();
    void Edit44Exit();
    void Edit52Exit();
    void Edit17Exit();
    void ComboBox1Change();
    void RadioGroup1Click();
    void Button28Click();
    void Button2Click();
    void Button18Click();

    // Clearing what no longer fits the stations
    void TraceClear();
    void MapHgtClear();
    void Map2Clear();

    // "Карты": map grids, drawing and the station-2 pick
    void ComboBox25Change();
    void Button6Click();
    void MapHgtDraw();
    void MapLCDraw();
    void CircleZone();
    void ExistLineDraw();
    void CheckBox2Change();
    void Image1MouseMove(int X, int Y);
    void Image3MouseMove(int X, int Y);
    void Image1Click();
    void Image3Click();

    // "Карты": coverage margins
    void Button12Click();
    void Button14Click();
    void Button13Click();

    // "Канал ЗС-ЛА": input set, refresh and the margin along the flight
    void SetID_4();
    void Edit71Exit();
    void Edit72Exit();
    void Edit73Exit();
    void Edit74Exit();
    void Edit75Exit();
    void Edit76Exit();
    void Edit77Exit();
    void Edit78Exit();
    void Edit79Exit();
    void Edit80Exit();
    void Edit81Exit();
    void Edit82Exit();
    void Edit83Exit();
    void Edit84Exit();
    void Edit85Exit();
    void Edit86Exit();
    void Edit87Exit();
    void Edit88Exit();
    void Edit1Exit();
    void Edit2Exit();
    void Edit89Exit();
    void Edit90Exit();
    void Edit137Exit();  // exit of Edit91
    void Edit92Exit();
    void ComboBox3Change();
    void Button16Click();
    void graphClear_4();
    void Label81Click();

    // "Канал ЗС-ЛА": export of one flight point to "Радиоканал"
    void Button15Click();
    // The "Радиоканал" fields, lost minutes and polarisation written from LinkIn as it stands.
    void ShowLinkInput();
    // "Радиоканал": input-data file ("Открыть", "Сохранить")
    void MenuItem6Click();
    void MenuItem22Click();
    Platform::FileDialog OpenDialog1{Platform::FileDialogKind::Open, QStringLiteral("_RadioCh")};
    Platform::FileDialog SaveDialog1{Platform::FileDialogKind::Save, QStringLiteral("_RadioCh")};
    // Input-data files of "Тропосферный канал", "Канал ЗС-ЛА" and "Трасса" ("Открыть", "Сохранить")
    void MenuItem23Click();
    void MenuItem7Click();
    void MenuItem27Click();
    void MenuItem8Click();
    void MenuItem28Click();
    void MenuItem9Click();
    Platform::FileDialog OpenDialog3{Platform::FileDialogKind::Open, QStringLiteral("_Tropo")};
    Platform::FileDialog SaveDialog3{Platform::FileDialogKind::Save, QStringLiteral("_Tropo")};
    Platform::FileDialog OpenDialog4{Platform::FileDialogKind::Open, QString()};
    // Also the aircraft report's.
    Platform::FileDialog SaveDialog4{Platform::FileDialogKind::Save, QString()};
    Platform::FileDialog OpenDialog5{Platform::FileDialogKind::Open, QStringLiteral("_Trace")};
    // Also the route report's. Not tmp/, whose folders go with the copies that made them.
    Platform::FileDialog SaveDialog5{Platform::FileDialogKind::Save, QStringLiteral("_Trace")};
    // "Отчет": "Радиоканал", "Тропосферный канал", "Канал ЗС-ЛА", "Трасса"
    void MenuItem29Click();
    void MenuItem18Click();
    void MenuItem1Click();
    void MenuItem30Click();
    Platform::FileDialog SaveDialog2{Platform::FileDialogKind::Save, QStringLiteral("_Maps")};
    // KML: route import ("Открыть") and coverage export ("Сохранить")
    void MenuItem10Click();
    void MenuItem25Click();
    void MenuItem26Click();
    // "Типовые ИД"
    void MenuItem12Click();
    void MenuItem13Click();
    void MenuItem14Click();
    void MenuItem15Click();
    void MenuItem17Click();
    void MenuItem19Click();
    void MenuItem20Click();
    void MenuItem21Click();

    // Windows
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;

    // Shell controls
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet3 = nullptr, *TabSheet2 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet7 = nullptr;
    QAction *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr, *MenuItem9 = nullptr,
            *MenuItem10 = nullptr, *MenuItem12 = nullptr, *MenuItem13 = nullptr, *MenuItem14 = nullptr,
            *MenuItem15 = nullptr, *MenuItem17 = nullptr, *MenuItem19 = nullptr, *MenuItem20 = nullptr,
            *MenuItem21 = nullptr, *MenuItem22 = nullptr, *MenuItem25 = nullptr, *MenuItem26 = nullptr,
            *MenuItem23 = nullptr, *MenuItem27 = nullptr, *MenuItem28 = nullptr, *MenuItem29 = nullptr,
            *MenuItem18 = nullptr, *MenuItem1 = nullptr, *MenuItem30 = nullptr, *MenuItem72 = nullptr,
            *MenuItem71 = nullptr, *MenuItem44 = nullptr;

    // "Радиоканал": group "Исходные данные"
    QLineEdit *Edit18 = nullptr, *Edit19 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit15 = nullptr,
              *Edit16 = nullptr, *Edit39 = nullptr, *Edit46 = nullptr, *Edit40 = nullptr, *Edit47 = nullptr,
              *Edit41 = nullptr, *Edit49 = nullptr, *Edit42 = nullptr, *Edit50 = nullptr, *Edit43 = nullptr,
              *Edit51 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr, *Edit48 = nullptr, *Edit54 = nullptr,
              *Edit44 = nullptr, *Edit52 = nullptr, *Edit17 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;  // item 0 "лето", item 1 "зима"
    QLabel *Label71 = nullptr, *Label46 = nullptr, *Label75 = nullptr;
    QPushButton *Button28 = nullptr, *Button2 = nullptr, *Button18 = nullptr;
    // The missing-tiles note of the last calculation, on each page that loads tiles.
    QLabel *LinkTilesNote = nullptr, *MapsTilesNote = nullptr, *TropoTilesNote = nullptr, *RouteTilesNote = nullptr;

    // "Радиоканал": profile chart and results
    QChartView* Chart1 = nullptr;
    QLineSeries *hgtSeries = nullptr, *fh1Series = nullptr, *fh2Series = nullptr, *fl1Series = nullptr,
                *fl2Series = nullptr, *h1antSeries = nullptr, *h2antSeries = nullptr, *hLOSSeries = nullptr,
                *hlcSeries = nullptr, *hblSeries = nullptr, *hseSeries = nullptr;
    QGroupBox* GroupBox12 = nullptr;
    QLabel *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr,
           *Label36 = nullptr, *Label37 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label3 = nullptr,
           *Label11 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label48 = nullptr, *Label49 = nullptr,
           *Label10 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label76 = nullptr, *Label170 = nullptr,
           *Label171 = nullptr, *Label202 = nullptr, *Label207 = nullptr, *Label209 = nullptr;

    // "Карты": maps and legends
    CanvasImage *Image1 = nullptr, *Image3 = nullptr;
    QLabel *Label102 = nullptr, *Label123 = nullptr, *Label113 = nullptr, *Label64 = nullptr, *Label63 = nullptr,
           *Label62 = nullptr, *Label61 = nullptr, *Label60 = nullptr, *Label59 = nullptr, *Label58 = nullptr,
           *Label56 = nullptr, *Label55 = nullptr;
    CanvasImage *Image6 = nullptr, *Image20 = nullptr, *Image21 = nullptr, *Image22 = nullptr, *Image23 = nullptr,
                *Image24 = nullptr, *Image25 = nullptr, *Image26 = nullptr, *Image27 = nullptr, *Image28 = nullptr;
    CanvasImage *Image2 = nullptr, *Image5 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr,
                *Image10 = nullptr, *Image11 = nullptr, *Image4 = nullptr, *Image12 = nullptr, *Image13 = nullptr,
                *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr, *Image17 = nullptr, *Image18 = nullptr,
                *Image19 = nullptr;
    QLabel *Label74 = nullptr, *Label73 = nullptr, *Label67 = nullptr, *Label66 = nullptr;
    CanvasImage *Image30 = nullptr, *Image31 = nullptr, *Image32 = nullptr;
    QLabel *Label57 = nullptr, *Label68 = nullptr;

    // "Карты": map size, coverage buttons and the station-2 group
    QGroupBox* GroupBox9 = nullptr;
    QComboBox* ComboBox25 = nullptr;
    QPushButton *Button6 = nullptr, *Button12 = nullptr, *Button14 = nullptr, *Button13 = nullptr;
    QLabel *Label110 = nullptr, *Label51 = nullptr, *Label52 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel *Label84 = nullptr, *Label87 = nullptr, *Label91 = nullptr, *Label95 = nullptr, *Label93 = nullptr,
           *Label54 = nullptr, *Label28 = nullptr;

    // "Канал ЗС-ЛА": fields, potentials, export group and margin chart
    QLineEdit *Edit71 = nullptr, *Edit72 = nullptr, *Edit73 = nullptr, *Edit74 = nullptr, *Edit75 = nullptr,
              *Edit76 = nullptr, *Edit77 = nullptr, *Edit78 = nullptr, *Edit79 = nullptr, *Edit80 = nullptr,
              *Edit81 = nullptr, *Edit82 = nullptr, *Edit83 = nullptr, *Edit84 = nullptr, *Edit85 = nullptr,
              *Edit86 = nullptr, *Edit87 = nullptr, *Edit88 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr,
              *Edit89 = nullptr, *Edit90 = nullptr, *Edit91 = nullptr, *Edit92 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel *Label217 = nullptr, *Label180 = nullptr, *Label181 = nullptr, *Label45 = nullptr;
    ClickableLabel* Label81 = nullptr;
    QPushButton *Button16 = nullptr, *Button15 = nullptr;
    QChartView* Chart4 = nullptr;
    QLineSeries *mar12Series = nullptr, *mar21Series = nullptr, *zeroMarginSeries = nullptr;
    // "Радиокалькулятор"
    void Edit114Exit();
    void Edit115Exit();
    void Edit116Exit();
    void Edit117Exit();
    void Edit118Exit();
    void Edit119Exit();
    void Edit120Exit();
    void Edit121Exit();
    void Edit122Exit();
    void Edit123Exit();
    void Edit124Exit();
    void Edit125Exit();
    void Edit126Exit();
    void Edit127Exit();
    void Edit128Exit();
    void Edit129Exit();
    void Edit130Exit();
    void Edit131Exit();
    void Edit132Exit();
    void Edit133Exit();
    void Edit134Exit();
    void Edit135Exit();
    void Edit136Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Button1Click();
    void Button3Click();
    void TabSheet7Show();
    void GroupBox1Click();
    QLineEdit *Edit114 = nullptr, *Edit115 = nullptr, *Edit116 = nullptr, *Edit117 = nullptr, *Edit118 = nullptr,
              *Edit119 = nullptr, *Edit120 = nullptr, *Edit121 = nullptr, *Edit122 = nullptr, *Edit123 = nullptr,
              *Edit124 = nullptr, *Edit125 = nullptr, *Edit126 = nullptr, *Edit127 = nullptr, *Edit128 = nullptr,
              *Edit129 = nullptr, *Edit130 = nullptr, *Edit131 = nullptr, *Edit132 = nullptr, *Edit133 = nullptr,
              *Edit134 = nullptr, *Edit135 = nullptr, *Edit136 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
              *Edit5 = nullptr, *Edit6 = nullptr;
    QLabel *Label198 = nullptr, *Label201 = nullptr, *Label237 = nullptr, *Label203 = nullptr, *Label204 = nullptr,
           *Label205 = nullptr, *Label206 = nullptr, *Label216 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    // "Тропосферный канал": input set, refresh, calculation and its controls
    void SetID_();
    void AntennaID_();
    void TraceClear_();
    void Edit36Exit();
    void Edit37Exit();
    void Edit31Exit();
    void Edit30Exit();
    void Edit32Exit();
    void Edit33Exit();
    void Edit45Exit();
    void Edit53Exit();
    void Edit57Exit();
    void Edit58Exit();
    void Edit59Exit();
    void Edit60Exit();
    void Edit61Exit();
    void Edit62Exit();
    void Edit63Exit();
    void Edit64Exit();
    void Edit65Exit();
    void Edit66Exit();
    void Edit67Exit();
    void Edit68Exit();
    void Edit69Exit();
    void Edit70Exit();
    void Edit38Exit();
    void ComboBox2Change();
    void Button27Click();
    QGroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox13 = nullptr;
    QLineEdit *Edit36 = nullptr, *Edit37 = nullptr, *Edit31 = nullptr, *Edit30 = nullptr, *Edit32 = nullptr,
              *Edit33 = nullptr, *Edit45 = nullptr, *Edit53 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr,
              *Edit59 = nullptr, *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit63 = nullptr,
              *Edit64 = nullptr, *Edit65 = nullptr, *Edit66 = nullptr, *Edit67 = nullptr, *Edit68 = nullptr,
              *Edit69 = nullptr, *Edit70 = nullptr, *Edit38 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel *Label114 = nullptr, *Label115 = nullptr;
    QPushButton* Button31 = nullptr;
    QChartView* Chart2 = nullptr;
    QLineSeries *Chart2LineSeries1_ = nullptr, *Chart2LineSeries2_ = nullptr, *Chart2LineSeries3_ = nullptr,
                *Chart2LineSeries4_ = nullptr, *Chart2LineSeries5_ = nullptr, *hgtSeries_ = nullptr,
                *h1antSeries_ = nullptr, *h2antSeries_ = nullptr;
    QLabel *Label133 = nullptr, *Label121 = nullptr;
    QLabel *Label118 = nullptr, *Label120 = nullptr, *Label122 = nullptr, *Label144 = nullptr, *Label145 = nullptr,
           *Label161 = nullptr, *Label165 = nullptr, *Label162 = nullptr, *Label166 = nullptr, *Label163 = nullptr,
           *Label167 = nullptr, *Label164 = nullptr, *Label168 = nullptr, *Label125 = nullptr, *Label130 = nullptr,
           *Label135 = nullptr, *Label136 = nullptr, *Label138 = nullptr, *Label139 = nullptr, *Label127 = nullptr,
           *Label131 = nullptr, *Label141 = nullptr, *Label142 = nullptr, *Label132 = nullptr, *Label129 = nullptr,
           *Label174 = nullptr, *Label215 = nullptr;
    // "Трасса": input set, point grid, refresh and the route calculation
    void SetID_5();
    void TraceClear_5();
    void Edit93Exit();
    void Edit94Exit();
    void Edit112Exit();
    void Edit113Exit();
    void Edit95Exit();
    void Edit96Exit();
    void Edit97Exit();
    void Edit98Exit();
    void Edit99Exit();
    void Edit100Exit();
    void Edit101Exit();
    void Edit102Exit();
    void Edit103Exit();
    void Edit104Exit();
    void Edit105Exit();
    void Edit106Exit();
    void Edit107Exit();
    void Edit108Exit();
    void Edit109Exit();
    void Edit110Exit();
    void Edit111Exit();
    void ComboBox4Change();
    void ComboBox5Change();
    // A coordinate cell of the point grid edited by the user (rows 1 to 100).
    void StringGrid1SetEditText(int column, int row);
    void Button17Click();
    QLineEdit *Edit93 = nullptr, *Edit94 = nullptr, *Edit95 = nullptr, *Edit96 = nullptr, *Edit97 = nullptr,
              *Edit98 = nullptr, *Edit99 = nullptr, *Edit100 = nullptr, *Edit101 = nullptr, *Edit102 = nullptr,
              *Edit103 = nullptr, *Edit104 = nullptr, *Edit105 = nullptr, *Edit106 = nullptr, *Edit107 = nullptr,
              *Edit108 = nullptr, *Edit109 = nullptr, *Edit110 = nullptr, *Edit111 = nullptr, *Edit112 = nullptr,
              *Edit113 = nullptr;
    QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    QLabel *Label210 = nullptr, *Label72 = nullptr;
    QPushButton* Button17 = nullptr;
    QTableWidget* StringGrid1 = nullptr;  // cell (column, row) is item (row - 1, column); row 0 is the header
    QChartView* Chart5 = nullptr;         // never shown: draws each point's profile for its picture
    QLineSeries *hgt_5Series1 = nullptr, *fh1_5Series1 = nullptr, *fh2_5Series1 = nullptr, *fl1_5Series1 = nullptr,
                *fl2_5Series1 = nullptr, *h1ant_5Series1 = nullptr, *h2ant_5Series1 = nullptr,
                *hLOS_5Series1 = nullptr, *hlc_5Series1 = nullptr, *hbl_5Series1 = nullptr, *hse_5Series1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMainMenu();
    // The open and save sequence of every input-data file. Saving selects the
    // page, proposes the name and writes the text to the chosen file (its folder
    // made, through a temporary file). Opening shows the dialog, reads the file
    // ("Файл поврежден" when it cannot be opened), hands its bytes to `read`,
    // which takes all of the file or throws and takes nothing, and then refreshes the page.
    void SaveDataFile(int page, Platform::FileDialog& dialog, const std::string& proposedName,
                      const std::function<std::string()>& text);
    void OpenDataFile(Platform::FileDialog& dialog, const std::function<void(std::string_view)>& read,
                      const std::function<void()>& refresh);
    // What one report writes for the name chosen in its dialog: its pictures are
    // staged in `pictures` by the time the lines are built, the page is staged
    // after them by the sequence.
    struct ReportPage {
        ReportFiles Files;
        std::vector<std::string> Lines;
    };
    using ReportMaker = std::function<ReportPage(const std::filesystem::path& chosen, const ClockReading& clock,
                                                 StagedFiles& pictures)>;
    // The sequence every report shares: select the page, read the clock once,
    // offer the default name, stop on cancel, make the folder, make the report,
    // replace its pictures and then its page together and open it in the
    // browser. A report that cannot be made leaves the old one as it was.
    void RunReport(int page, Platform::FileDialog& dialog,
                   const std::function<std::string(const ClockReading&)>& defaultName, const ReportMaker& make);
    void BuildRadioLinkPage();
    QWidget* BuildLinkInputGroup();
    // Chart1 of the radio link or the route's Chart5, with the same series looks.
    enum class ProfileChart { Link, Route };
    QChartView* BuildProfileChart(ProfileChart which);
    // Fills a profile chart's series (in LinkSeries order), axes and title in one step.
    static void FillProfileChart(QChartView* view, const std::vector<QLineSeries*>& series, const LinkChart& points);
    // Writes one calculation's result labels and profile chart.
    void ShowLinkOutcome(const LinkOutcome& outcome);
    QWidget* BuildResultsGroup();
    void BuildMapsPage();
    void BuildMapsControls();
    QWidget* BuildStation2Group();

    // Maps page: what a click on either map does, and the pick's station-2 labels.
    void MapClick(CanvasImage* image);
    void ShowPixelInfo(int x, int y);
    // Coverage: a button's steps up to the run, the run with its dots and
    // legend, the dots on both maps, and station 2's margin in the coverage drawn.
    void StartCoverage(CoverDirection direction);
    void CoverMaps(CoverDirection direction);
    void DrawMarginDots(bool landOnly);
    void ShowMarginLegend();
    void ShowStation2Margin();

    // The shared rule of the numeric fields of "Исходные данные".
    void LinkFieldExit(QLineEdit* edit);

    // "Канал ЗС-ЛА": page construction, the shared rule of its numeric fields, the chart
    void BuildAircraftPage();
    QWidget* BuildAircraftInputs();
    QWidget* BuildMarginChart();
    void AirFieldExit(QLineEdit* edit);
    void ShowFlightMargins(const FlightMargins& margins);
    // "Радиокалькулятор": the page, and what leaving one of its edits does.
    void BuildCalculatorPage();
    void CalculatorFieldExit(QLineEdit* edit);
    void ShowCalcTexts(const std::vector<CalcText>& texts);
    // "Тропосферный канал": page construction, the fields' shared rule and the results
    void BuildTropoPage();
    QWidget* BuildTropoInputGroups();
    QWidget* BuildTropoChart();
    QWidget* BuildTropoResultsGroup();
    void TropoFieldExit(QLineEdit* edit);
    void ShowTropoOutcome(const TropoOutcome& outcome);
    std::vector<std::pair<const TropoFieldRule*, QLineEdit*>> tropoFields_;
    std::vector<QLineSeries*> tropoSeries_;       // in the chart's order
    std::vector<QLabel*> tropoResultLabels_;      // in the order TraceClear_ empties them
    std::vector<QLabel*> tropoColumnHeadings_;    // shown with the first results
    // "Трасса": the page, its fields, the grid, and what one computed point shows.
    void BuildRoutePage();
    QWidget* BuildRouteInputs();
    void BuildRouteGrid();
    void RouteFieldExit(QLineEdit* edit);
    void ShowRoutePoint(int k, const LinkChart& chart);
    // Grid row 1 to 100 from RouteIn's point, its result cells empty.
    void ShowRouteRow(int row);
    // Empties the result cells of grid row 1 to 100, whose results then belong to nobody.
    void ClearRouteRow(int row);
    // Every row from RouteIn, rows typed but not read included: a new route.
    void ShowRoutePoints();
    // The two coverage exports, and the presets of a page.
    void ExportCoverage(CoverageKmlKind kind);
    void LinkPresetClick(LinkPreset preset);
    void TropoPresetClick(TropoPreset preset);

    AppState state_;
    Platform::OwnScratchFolder scratch_{"tmp"};
    ChartPictureWriter chartPictures_;
    Platform::MissingTilesNotice missingTiles_;  // report and route pictures
    bool showStartupWindow_;
    bool shown_ = false;
    bool activated_ = false;
    std::vector<std::pair<const LinkFieldRule*, QLineEdit*>> linkFields_;
    std::vector<QLineSeries*> profileSeries_;  // in the chart's order
    std::vector<QLabel*> resultLabels_;        // in the order TraceClear empties them
    std::vector<QWidget*> heightLegend_;       // hidden by MapHgtClear
    std::vector<QWidget*> landCoverLegend_;    // hidden by Map2Clear
    std::vector<CanvasImage*> bandSwatches_;   // height bands, band 0 (lowest) first
    std::vector<QLabel*> bandLabels_;          // band boundaries, the minimum first
    std::vector<CanvasImage*> classSwatches_;  // land-cover classes, code 0 first
    // "Канал ЗС-ЛА"
    std::vector<std::pair<const AirFieldRule*, QLineEdit*>> airFields_;
    // "Трасса"
    std::vector<std::pair<const RouteFieldRule*, QLineEdit*>> routeFields_;
    std::vector<QLineSeries*> routeProfileSeries_;  // Chart5's, in the chart's order
    // Grid rows whose typed text is not a number and so not in RouteIn; a refresh leaves them.
    std::bitset<RouteInput::MaxPoints + 1> routeRowsUnread_;
    std::unique_ptr<FieldExits> fieldExits_;   // last: no exit handler runs while the window is destroyed
};
