#include "ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "files/LookAlikeFonts.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "sheets/DiagramTexts.h"
#include "ui/Application.h"
#include "ui/DrawingSize.h"

namespace korvalen {

namespace {

constexpr int kStatusBarHeight = 28;
// The status bar keeps 3 pixels above its panels and 2 below; a panel of a fixed size in
// both directions does not ask the status bar, and with it the window, to lay out again
// each time its text changes.
constexpr int kStatusPanelHeight = kStatusBarHeight - 5;
constexpr std::array<int, 3> kStatusPanelWidths = {200, 200, 50};
constexpr int kPanel1Width = 213;
constexpr int kSetGroupHeight = 63;
constexpr int kDirectionGroupHeight = 65;
constexpr int kValuePanelHeight = 83;
constexpr int kValueLineHeight = 18;
constexpr int kTrackBarWidth = 48;
// The slope label's top; the dip label's lies 40 pixels below it, and the azimuth dial and
// its value line above it.
constexpr int kAngleLabelTop = 235;
// Between the lowest angle label and the value panel.
constexpr int kColumnGap = 8;
const QColor kPurple(128, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QFont TahomaBold(int pixelHeight) {
    return LookAlikeFont(QStringLiteral("Tahoma"), pixelHeight, true);
}

// The colour of an enabled label's text. The disabled group keeps the style's grey, so that
// a label whose quantity the slider does not set shows greyed.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    widget->setPalette(palette);
}

// An angle label with its text, fitted to it. Its size changes only with the number of
// digits, so most slider steps leave it, and the window's layout, alone.
void ShowAngleLine(QLabel* label, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (label->text() == shown) {
        return;
    }
    label->setText(shown);
    if (label->size() != label->sizeHint()) {
        label->adjustSize();
    }
}

void ShowValueLine(QLabel& line, const QString& shown) {
    if (line.text() == shown && line.accessibleName() == shown.trimmed()) {
        return;
    }
    line.setText(shown);
    line.setAccessibleName(shown.trimmed());
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), scene_(0, 0, TranslatedSceneLanguage()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvalen"));
    resize(725, 668);
    BuildControls();
    BuildMenu();
    SetUpAccess();
    FormCreate();
    SetMinimumSizes();
}

// Closing a window hides its controls, and a box with an edited value reports it as it loses
// the focus; by then this window is half taken down, so nothing of it may answer any more.
TForm1::~TForm1() {
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
    }
}

void TForm1::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedSize(kStatusPanelWidths[i], kStatusPanelHeight);
        StatusBar1->addWidget(panel);
        statusPanels_[i] = panel;
    }
    // The last panel shows a length with as many digits as it has: it keeps its width as the
    // least and grows with its text instead of cutting it.
    QLabel* lengthPanel = statusPanels_.back();
    lengthPanel->setMinimumWidth(kStatusPanelWidths.back());  // keeps its fixed height
    lengthPanel->setMaximumWidth(QWIDGETSIZE_MAX);
    lengthPanel->setToolTip(
        tr("Length of the thickness line: the distance between the bed's contacts, measured at "
           "right angles to them"));
    setStatusBar(StatusBar1);

    Panel1 = new DockedPanel(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    RadioGroup2 = new RadioGroup(tr("Set"), {tr("Ground Slope"), tr("Dip of bed")}, Panel1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup1 =
        new RadioGroup(tr("Slope Direction"), {tr("Left (West)"), tr("Right(East)")}, Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Made here, so that Tab reaches it after the groups and before the slider.
    BuildAzimuthControl();

    TrackBar1 = new TrackBar(Panel1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(scene_.Controls().SliderMinimum, scene_.Controls().SliderMaximum);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setValue(1);  // the load position, before the handler is attached

    Panel2 = new DockedPanel(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(1);
    Label2 = new ClickableLabel(tr(" Width of outcrop"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(TahomaBold(15));
    SetTextColor(Label2, kBlue);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setToolTip(tr("Click to change outcrop width"));
    Label3 = new ClickableLabel(tr(" True Thickness"), Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(TahomaBold(15));
    SetTextColor(Label3, kRed);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(tr("Click to change TT"));
    Panel2->SetLayoutFunction([this] { ArrangePanel2(); });

    Label1 = new QLabel(tr("Slope"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(TahomaBold(16));
    SetTextColor(Label1, kPurple);
    Label5 = new QLabel(tr("Dip"), Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(TahomaBold(16));
    SetTextColor(Label5, kPurple);
    Label5->setEnabled(false);
    Panel1->SetLayoutFunction([this] { ArrangePanel1(); });
    Panel1->setFixedWidth(kPanel1Width);

    Image1 = new ImageControl(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetSurface(&scene_.Surface());
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Image1, 1);

    // Handlers are attached once the controls hold their load settings.
    RadioGroup2->SetOnClick([this] { RadioGroup2Click(); });
    RadioGroup1->SetOnClick([this] { RadioGroup1Click(); });
    DipAzimuthDial->SetOnChange([this] { DipAzimuthChange(); });
    TrackBar1->SetOnChange([this] { TrackBar1Change(); });
    Label2->SetOnClick([this] { Label2Click(); });
    Label3->SetOnClick([this] { Label3Click(); });
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    Image1->OnClick = [this] { Image1Click(); };
    Image1->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { Image1MouseUp(b, x, y); };
    Image1->OnResize = [this] { ImageResized(); };
    Image1->OnKey = [this](const QKeyEvent& event) { return PredictionKey(event); };
}

void TForm1::ArrangePanel1() {
    const QRect inner = Panel1->contentsRect();
    int top = inner.top();
    int bottom = inner.bottom() + 1;
    RadioGroup2->setGeometry(inner.left(), top, inner.width(), kSetGroupHeight);
    top += kSetGroupHeight;
    RadioGroup1->setGeometry(inner.left(), top, inner.width(), kDirectionGroupHeight);
    top += kDirectionGroupHeight;
    Panel2->setGeometry(inner.left(), bottom - kValuePanelHeight, inner.width(), kValuePanelHeight);
    bottom -= kValuePanelHeight;
    TrackBar1->setGeometry(inner.right() + 1 - kTrackBarWidth, top, kTrackBarWidth,
                           std::max(0, bottom - top));
    ArrangeAzimuthControl(inner.left(), inner.right() + 1 - kTrackBarWidth, top, kAngleLabelTop);
    Label1->adjustSize();
    Label1->move(28, kAngleLabelTop);
    Label5->adjustSize();
    Label5->move(46, kAngleLabelTop + 40);
}

void TForm1::ArrangePanel2() {
    const QRect inner = Panel2->contentsRect();
    const int bottom = inner.bottom() + 1;
    Label2->setGeometry(inner.left(), bottom - kValueLineHeight, inner.width(), kValueLineHeight);
    Label3->setGeometry(inner.left(), bottom - 2 * kValueLineHeight, inner.width(),
                        kValueLineHeight);
}

void TForm1::SetMinimumSizes() {
    // The drawing always holds the whole block (its size comes from the block's, set by
    // FormCreate); the image control may be smaller and then shows the drawing reduced, so
    // that the window fits small and high-density screens.
    Image1->SetMinimumDrawingSize(MinimumDrawingSize(State()));
    // The control column keeps its fixed parts apart: the two groups at the top, the angle
    // labels below them, the value panel at the bottom.
    const int frame = Panel1->frameWidth();
    const int lowestLabel = std::max(Label1->y() + Label1->sizeHint().height(),
                                     Label5->y() + Label5->sizeHint().height());
    Panel1->setMinimumHeight(lowestLabel + kColumnGap + kValuePanelHeight + frame);
}

// ---- Painting -------------------------------------------------------------------------

// The first showing paints the drawing once the window has its size, after the event that
// shows it: the image control then knows the drawing's size.
void TForm1::ScheduleIdleRepaint() {
    if (idleRepaintPending_) {
        return;
    }
    idleRepaintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        idleRepaintPending_ = false;
        FormPaint();
    });
}

ExplanationWindow* TForm1::Explanation() const {
    return windows_ != nullptr ? windows_->Explanation.get() : nullptr;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        ScheduleIdleRepaint();
    }
}

void TForm1::ImageResized() {
    // A resized image control gets a whole new diagram at its new size.
    if (shown_) {
        const QSize drawing = Image1->DrawingSize();
        Show(scene_.Resize(drawing.width(), drawing.height()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A round being practised, or its summary not yet saved, is not lost without a question.
    if (!MayQuit()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}

void TForm1::FormPaint() {
    FollowDrawingSize();
    Show(scene_.Paint());
}

void TForm1::FollowDrawingSize() {
    // Only the picture of a new size is shown here: the controls follow the step that comes
    // next (setting them now would undo the choice that step is to read).
    const QSize drawing = Image1->DrawingSize();
    ShowChanged(scene_.Resize(drawing.width(), drawing.height()).Changed);
}

// ---- The scene's update on the controls and the drawing ------------------------------------

void TForm1::Show(const SceneUpdate& update) {
    ShowSceneControls(update.Texts, update.Controls);
    ShowChanged(update.Changed);
    DescribeDrawing();
}

void TForm1::ShowChanged(const std::vector<SurfaceRect>& rects) {
    QRegion changed;
    for (const SurfaceRect& rect : rects) {
        changed += QRect(rect.X, rect.Y, rect.Width, rect.Height);
    }
    if (!changed.isEmpty()) {
        Image1->UpdateDrawing(changed);
    }
}

void TForm1::ShowSceneControls(const SceneTexts& texts, const SceneControls& controls) {
    // The slider and the radio groups run their handlers when set from here.
    const bool wasShowing = std::exchange(showingScene_, true);
    if (TrackBar1->minimum() != controls.SliderMinimum ||
        TrackBar1->maximum() != controls.SliderMaximum) {
        TrackBar1->setRange(controls.SliderMinimum, controls.SliderMaximum);
    }
    if (controls.SettingLocked != settingLocked_) {
        settingLocked_ = controls.SettingLocked;
        LockSettingControls(settingLocked_);
    }
    ShowAngleLine(Label1, texts.SlopeLine);
    ShowAngleLine(Label5, texts.DipLine);
    // The value lines and the direction caption keep their start-up texts until the first
    // paint gives them the diagram's.
    if (!texts.ThicknessLine.empty()) {
        SetLabel3Caption(QString::fromStdString(texts.ThicknessLine));
    }
    if (!texts.WidthLine.empty()) {
        SetLabel2Caption(QString::fromStdString(texts.WidthLine));
    }
    const QString caption = QString::fromStdString(texts.DirectionCaption);
    if (!caption.isEmpty() && RadioGroup1->title() != caption) {
        RadioGroup1->setTitle(caption);
    }
    // While a problem is shown the thickness line's length stays out of the status bar.
    for (std::size_t panel = 0; panel < texts.StatusPanels.size(); ++panel) {
        const std::string& text = texts.StatusPanels[panel];
        if (panel == 2 && (problem_ || text.empty())) {
            continue;
        }
        SetStatusPanelText(static_cast<int>(panel), QString::fromStdString(text));
    }
    Label1->setEnabled(controls.SlopeLineEnabled);
    Label5->setEnabled(controls.DipLineEnabled);
    // Until its first paint the scene's groups hold no choice, and neither do the window's.
    if (controls.GroupsChosen) {
        RadioGroup2->SetItemIndex(controls.Target == SliderTarget::Dip ? 1 : 0);
        RadioGroup1->SetItemIndex(controls.Direction == Direction::West ? 0 : 1);
    }
    TrackBar1->SetPosition(controls.SliderPosition);
    ShowDipAzimuth(controls.DipAzimuth);
    if (controls.PointerOverBed) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    DescribeSlider();
    showingScene_ = wasShowing;
}

// ---- The window's texts ---------------------------------------------------------------

// The drawing's size: the image control's, or larger when the control shows it reduced.
int TForm1::ImageWidth() const {
    return Image1->DrawingSize().width();
}
int TForm1::ImageHeight() const {
    return Image1->DrawingSize().height();
}
// A screen reader reads each value line by its text, numbers included.
// While a problem is shown they give its value or "?" instead of the diagram's.
// The window shows the scene's texts after every step, pointer moves included: a line whose
// text stays sends no accessibility event.
void TForm1::SetLabel2Caption(const QString& text) {
    ShowValueLine(*Label2, problem_ ? ProblemValueCaption(true) : text);
}
void TForm1::SetLabel3Caption(const QString& text) {
    ShowValueLine(*Label3, problem_ ? ProblemValueCaption(false) : text);
}
void TForm1::SetStatusPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < static_cast<int>(statusPanels_.size())) {
        statusPanels_[static_cast<std::size_t>(panel)]->setText(text);
    }
}

QString TForm1::StatusPanelText(int panel) const {
    if (panel >= 0 && panel < static_cast<int>(statusPanels_.size())) {
        return statusPanels_[static_cast<std::size_t>(panel)]->text();
    }
    return {};
}

// ---- Handlers ----------------------------------------------------------------------------
// Each forwards to the scene, which takes the drawing steps; the controls then show the
// scene's texts and choices.

void TForm1::FormCreate() {
    ShowSceneControls(scene_.Texts(), scene_.Controls());
    ArrangePanel1();
}

void TForm1::TrackBar1Change() {
    const int position = TrackBar1->Position();
    if (showingScene_ || position < 0) {
        return;
    }
    FollowDrawingSize();
    Show(scene_.SetSliderPosition(position));
    emit DiagramChanged();
}

void TForm1::RadioGroup2Click() {
    if (showingScene_) {
        return;
    }
    FollowDrawingSize();
    Show(scene_.ChooseSliderTarget(RadioGroup2->ItemIndex() == 1 ? SliderTarget::Dip
                                                                 : SliderTarget::Slope));
    emit DiagramChanged();
}

void TForm1::RadioGroup1Click() {
    if (showingScene_) {
        return;
    }
    FollowDrawingSize();
    Show(scene_.ChooseDirection(RadioGroup1->ItemIndex() == 0 ? Direction::West : Direction::East));
    emit DiagramChanged();
}

void TForm1::Image1MouseMove(int X, int Y) {
    if (markerHeld_) {
        Show(scene_.DragMarker(X, Y));
        return;
    }
    Show(scene_.MovePointer(X, Y));
}

void TForm1::Image1MouseDown(Qt::MouseButton /*Button*/, int X, int Y) {
    // A prediction's press takes a marker.
    if (const auto markers = scene_.Markers(); markers && !markers->Revealed) {
        markerHeld_ = true;
        Show(scene_.PressMarker(X, Y));
        return;
    }
    // A problem's diagram keeps its own labels: the press's would give the answer away.
    if (problem_) {
        return;
    }
    Show(scene_.Press(X, Y));
}

void TForm1::Image1Click() {
    // The click that moved a prediction's marker saves nothing.
    if (scene_.Markers()) {
        return;
    }
    SaveDrawing(QStringLiteral("prglogo.bmp"));
}

void TForm1::Image1MouseUp(Qt::MouseButton /*Button*/, int /*X*/, int /*Y*/) {
    markerHeld_ = false;
    FollowDrawingSize();
    Show(scene_.Release());
    emit DiagramChanged();
}

}  // namespace korvalen
