#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/Canvas.h"
#include "scene/DiagramScene.h"
#include "teaching/Problems.h"
#include "teaching/Setting.h"
#include "ui/AzimuthDial.h"
#include "ui/ClickableLabel.h"
#include "ui/DockedPanel.h"
#include "ui/ImageControl.h"
#include "ui/InputDialog.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

class QAction;
class QFileDialog;

namespace korvalen {

class PanelDock;
class ProgramSettings;
class PracticeWindow;
class ExplanationWindow;
class GroundDialog;
struct ApplicationWindows;

// The main window: the control column on the left, the drawing filling the rest, a status
// bar and the menu commands. Its handlers forward the user's actions to its diagram scene,
// which changes the diagram and redraws either in place (slider) or the whole diagram; the
// window then shows the scene's texts and controls and the parts of the picture that changed.
class TForm1 : public QMainWindow, public InputDialogHost {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls.
    QStatusBar* StatusBar1 = nullptr;
    ImageControl* Image1 = nullptr;
    DockedPanel* Panel1 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    DockedPanel* Panel2 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    // The bed's dip azimuth, turned with the mouse, by touch or by keys, and its value line.
    AzimuthDial* DipAzimuthDial = nullptr;
    QLabel* DipAzimuthLabel = nullptr;
    QAction* File1 = nullptr;
    QAction* ermsExplained1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    QAction* CopyPicture1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Explain1 = nullptr;
    QAction* Map1 = nullptr;     // shows or hides the map of the ground surface
    QAction* Ground1 = nullptr;  // the ground: the plane or a valley
    QAction* Practice1 = nullptr;
    QAction* Worksheet1 = nullptr;
    // The dialog of "Save as BMP": null until SaveDialog() builds it on first use.
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* SaveDialog();

    // Handlers.
    void FormCreate();
    void FormPaint();
    void TrackBar1Change();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void DipAzimuthChange();
    void Image1MouseMove(int X, int Y);
    void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Image1Click();
    void Image1MouseUp(Qt::MouseButton Button, int X, int Y);
    void Label2Click();
    void Label3Click();
    void File1Click();
    void ermsExplained1Click();
    void About1Click();
    void Exit1Click();
    void CopyPicture1Click();  // the drawing onto the clipboard
    void Print1Click();        // the drawing and its settings, through the print dialog
    void Explain1Click();
    void Map1Click();
    void Ground1Click();
    // The ground dialog, built when first opened.
    GroundDialog* Ground() const { return ground_; }
    void Practice1Click();   // opens the practice window
    void Worksheet1Click();  // the worksheet dialog

    // Practice. ShowSetting shows a setting as if the user had made it: slope, dip, their
    // directions, the thickness and what the slider sets; the whole diagram is repainted
    // and the slider, the labels and the status bar follow. ShowProblem shows a problem's
    // setting with its labels on the diagram ("?" for what is asked) and keeps the answer
    // out of sight: the value lines show the given value or "?", the controls that change
    // the setting are locked, a press on the bed labels nothing, the thickness line's length
    // leaves the status bar, the explanation window is hidden and Explain and Print are off.
    // EndProblems shows the setting given and brings everything back as it was before the
    // first problem.
    void ShowSetting(const teaching::Setting& s, SliderTarget target);
    void ShowProblem(const teaching::Problem& p);
    void EndProblems(const teaching::Setting& restored, SliderTarget target);
    const std::optional<teaching::Problem>& ShownProblem() const { return problem_; }
    // A problem that asks for a prediction shows the markers on the ground's front edge
    // instead of its labels: a press on the drawing (mouse or touch) takes the nearer marker,
    // a drag moves it, and while the drawing has the focus the arrow keys move the chosen one
    // a pixel (with Shift ten) and Space chooses the other. Its markers while it is asked.
    std::optional<DiagramScene::MarkerState> Markers() const { return scene_.Markers(); }
    // The check of a prediction: the whole picture again with the misses' texts beside the
    // markers (empty where the solution was shown before a guess).
    void RevealPrediction(const QString& nearTag, const QString& farTag);
    // The practice window, once it has been opened.
    PracticeWindow* Practice() const { return practice_; }

    // The program's windows this window opens (the entry dialog, the About box, the terms and
    // explanation windows); null, or a window missing from the list, opens nothing.
    void SetWindows(const ApplicationWindows* windows) { windows_ = windows; }
    // The panels beside the drawing: the explanation (added at start-up) and practice (once
    // opened). AddPanel docks a panel on its remembered side; each time it opens it takes the
    // room the drawing does not need at full size, and at least what its texts need.
    PanelDock* ExplanationPanel = nullptr;
    PanelDock* MapPanel = nullptr;
    PanelDock* PracticePanel = nullptr;
    void AddPanel(PanelDock* panel);
    void FitPanel(PanelDock& panel);

    Canvas& Surface() { return scene_.Surface(); }
    // The diagram this window shows, and what its slider sets.
    const DiagramState& State() const { return scene_.State(); }
    SliderTarget Target() const { return scene_.Controls().Target; }
    // The pointer lies over the bed as the drawing shows it.
    bool PointerOverBed() const { return scene_.Controls().PointerOverBed; }
    QString StatusPanelText(int panel) const;

    // The first showing's paint is still to come.
    bool RepaintPending() const { return idleRepaintPending_; }

    // The drawing's size: the image control's, or larger when the control shows it reduced.
    int ImageWidth() const;
    int ImageHeight() const;
    void SetStatusPanelText(int panel, const QString& text);

    // The value lines' texts: the outcrop width (Label2) and the true thickness (Label3).
    void SetLabel2Caption(const QString& text);
    void SetLabel3Caption(const QString& text);

    // InputDialogHost: the entry dialog shows this window's diagram, and a value confirmed
    // there is typed into the scene, which paints the whole diagram again at once.
    const DiagramState& EntryDiagram() const override { return scene_.State(); }
    EntryTarget Entry() const override { return scene_.Entry(); }
    std::optional<EntryRefusal> TypeValue(const QString& text) override;

  signals:
    // The setting may have changed: after every slider step, choice of direction and typed
    // value.
    void DiagramChanged();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildAzimuthControl();
    // The dial and its value line to the left of the slider, between `top` and `bottom`.
    void ArrangeAzimuthControl(int left, int right, int top, int bottom);
    void ShowDipAzimuth(int azimuth);
    void BuildMenu();
    // Tab order and the names and descriptions that screen readers give.
    void SetUpAccess();
    void DescribeSlider();
    // The drawing's description: the settings and the measured width, kept up to date.
    void DescribeDrawing();
    void ArrangePanel1();
    void ArrangePanel2();
    void SetMinimumSizes();
    void ScheduleIdleRepaint();
    void ImageResized();
    bool SaveDrawing(const QString& path);
    ExplanationWindow* Explanation() const;
    // Greys the setting's controls and Explain and Print, as the scene's controls say.
    void LockSettingControls(bool locked);
    // Asks before quitting where practice has work open; true when the program may quit.
    bool MayQuit();
    // The user's settings, kept in the list of windows; null without one.
    ProgramSettings* Settings() const;
    QString ProblemValueCaption(bool width) const;
    // The problem's labels on the scene's diagram, or its prediction's markers.
    void LabelProblem();
    // A key on the drawing while a prediction is asked; true where it moved or chose a marker.
    bool PredictionKey(const QKeyEvent& event);
    // The scene's drawing size follows the image control's before each step (a new size is
    // painted whole).
    void FollowDrawingSize();
    // After each of the scene's steps: the controls show its texts and choices, the drawing
    // the parts of the picture that changed, and the description follows.
    void Show(const SceneUpdate& update);
    void ShowChanged(const std::vector<SurfaceRect>& rects);
    void ShowSceneControls(const SceneTexts& texts, const SceneControls& controls);

    DiagramScene scene_;
    // The controls are being set from the scene: their handlers, run by the setting, wait.
    bool showingScene_ = false;
    bool settingLocked_ = false;  // the setting's controls are locked, as the scene says
    std::array<QLabel*, 3> statusPanels_{};
    bool idleRepaintPending_ = false;
    bool shown_ = false;

    std::optional<teaching::Problem> problem_;
    bool markerHeld_ = false;  // a press has taken a marker, which follows the pointer
    QString lengthTextBeforeProblems_;
    bool explanationShownBeforeProblems_ = false;
    bool mapShownBeforeProblems_ = false;
    GroundDialog* ground_ = nullptr;
    PracticeWindow* practice_ = nullptr;
    const ApplicationWindows* windows_ = nullptr;
};

}  // namespace korvalen
