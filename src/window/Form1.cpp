// The window: its controls, where they stand, and start-up.
#include "window/Form1.h"

#include "toolkit/accessibility.h"
#include "toolkit/cellevents.h"
#include "toolkit/classicstyle.h"
#include "toolkit/commandbutton.h"
#include "toolkit/digitvalidator.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/messagebox.h"
#include "toolkit/palette.h"
#include "toolkit/rectangle.h"
#include "toolkit/scroller.h"
#include "toolkit/text.h"
#include "window/PuzzleMaker.h"
#include "window/layout.h"
#include "window/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr qreal kFrameFontSize = 9.75;
constexpr qreal kCellFontSize = 14;
constexpr qreal kRulesFontSize = 12;
const QColor kFrameColour(255, 255, 128);
const QColor kBoxColour(192, 192, 255);
const QColor kButtonColour(0, 255, 255);
const QColor kRulesColour(192, 255, 192);

// A button as wide as its caption needs on one line, with the margins the other buttons leave.
constexpr int kFitsCaption = 0;
constexpr int kCaptionMargin = 8; // pixels on each side

int fittingWidth(const QPushButton &button)
{
    return button.fontMetrics().horizontalAdvance(button.text().remove(u'&')) + 2 * kCaptionMargin;
}

QRect twipsRect(const layout::Box &box)
{
    return toolkit::twipsRect(box.left, box.top, box.width, box.height);
}

void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    toolkit::presentWindowsAsWindows();
    createControls();
    connectCells();
    // After the cells' own adapter, so that the keys for working the board are seen first.
    for (int i = 0; i < board::kCells; ++i) {
        Text1[std::size_t(i)]->installEventFilter(this);
        Text1[std::size_t(i)]->setMenuExtension([this, i](QMenu &menu) { offerMarks(i, menu); });
    }
    m_maker = new PuzzleMaker(this);
    connect(m_maker, &PuzzleMaker::made, this, &Form1::startGame);
    // After the handlers: what they changed is kept.
    connect(m_cellEvents, &toolkit::CellEvents::change, this, [this] {
        if (Caricato == 1)
            scheduleKeep();
    });
    for (QPushButton *command : {cmdAiuto, cmdProva, cmdInizio})
        connect(command, &QPushButton::clicked, this, &Form1::scheduleKeep);
    Form_Initialize();
    Form_Load();
    Text1[0]->setFocus();
}

void Form1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::windowCaption());
    resize(toolkit::pixels(layout::kClientWidth), toolkit::pixels(layout::kClientHeight));
    createBoard();
    createButtons();
    createPlayButtons();

    lblRegole = new QLabel(this);
    lblRegole->setObjectName(QStringLiteral("lblRegole"));
    lblRegole->setGeometry(twipsRect(layout::kRules));
    lblRegole->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblRegole->setFont(toolkit::font(kRulesFontSize, false));
    lblRegole->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRegole->setTextFormat(Qt::PlainText);
    lblRegole->setWordWrap(true);
    fill(lblRegole, kRulesColour);
    lblRegole->hide();
    // Every control stands within the window's designed size.
    new toolkit::WindowScroller(this, size());
}

void Form1::createBoard()
{
    // Every text is measured in the font it is set after: the font first, then the caption.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(layout::kFrame));
    Frame1->setFont(toolkit::font(kFrameFontSize, true));
    Frame1->setTitle(texts::frameCaption());
    fill(Frame1, kFrameColour);
    toolkit::useClassicStyle(Frame1);

    // The box backgrounds first, so that every cell stands above them.
    for (int b = 0; b < board::kSide; ++b) {
        auto *shape = new toolkit::FilledRectangle(kBoxColour, Frame1);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(b));
        shape->setAccessibleName(texts::boxAccessibleName(b));
        shape->setGeometry(toolkit::twipsRect(layout::kShapeLeft[std::size_t(b % board::kBoxSide)],
                                              layout::kShapeTop[std::size_t(b / board::kBoxSide)],
                                              layout::kShapeWidth, layout::kShapeHeight));
        Shape1[std::size_t(b)] = shape;
    }
    const auto *digits = new toolkit::DigitValidator(this);
    for (int i = 0; i < board::kCells; ++i) {
        auto *cell = new BoardCell(m_game, i, Frame1);
        cell->setValidator(digits);
        cell->setObjectName(QStringLiteral("Text1_%1").arg(i));
        cell->setGeometry(toolkit::twipsRect(layout::kCellLeft[std::size_t(board::columnOf(i))],
                                             layout::kCellTop[std::size_t(board::rowOf(i))],
                                             layout::kCellWidth, layout::kCellHeight));
        cell->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // Left alone, every cell would be named after the frame's long caption.
        cell->setAccessibleName(texts::cellAccessibleName(i));
        cell->setAccessibleDescription(
            texts::cellAccessibleDescription(board::isGiven(board::kGivens, i)));
        Text1[std::size_t(i)] = cell;
    }
}

void Form1::createButtons()
{
    struct Button
    {
        QPushButton *Form1::*member;
        const char *name;
        const char16_t *caption;
        int left;
        int width;
        qreal pointSize;
        void (Form1::*handler)();
    };
    static constexpr Button kButtons[] = {
        {&Form1::cmDInfo, "cmDInfo", texts::kInfo, 420, 855, 12, &Form1::cmDInfo_Click},
        {&Form1::cmdVerifica, "cmdVerifica", texts::kVerifica, 1320, 1095, 12,
         &Form1::cmdVerifica_Click},
        {&Form1::cmdProva, "cmdProva", texts::kRisolvi, 2460, 1095, 9.75, &Form1::cmdProva_Click},
        {&Form1::cmdInizio, "cmdInizio", texts::kTornaSituazioneIniziale, 3600, 1935, 9.75,
         &Form1::cmdInizio_Click},
        {&Form1::cmdRegole, "cmdRegole", texts::kRegole, 5580, 1095, 9.75, &Form1::cmdRegole_Click},
        {&Form1::cmdAiuto, "cmdAiuto", texts::kAiutami, 6720, 915, 9.75, &Form1::cmdAiuto_Click},
        {&Form1::cmdNuova, "cmdNuova", texts::kNuovaPartita, 7680, kFitsCaption, 9.75,
         &Form1::cmdNuova_Click},
    };
    for (const Button &entry : kButtons) {
        auto *button
            = new toolkit::CommandButton(QString::fromUtf16(entry.caption),
                                         toolkit::font(entry.pointSize, true), kButtonColour, this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(
            toolkit::twipsRect(entry.left, layout::kButtonTop, entry.width, layout::kButtonHeight));
        if (entry.width == kFitsCaption)
            button->resize(fittingWidth(*button), button->height());
        connect(button, &QPushButton::clicked, this, entry.handler);
        this->*entry.member = button;
    }
}

void Form1::connectCells()
{
    m_cellEvents = new toolkit::CellEvents(this);
    for (int i = 0; i < board::kCells; ++i)
        m_cellEvents->addCell(Text1[std::size_t(i)], i);
    connect(m_cellEvents, &toolkit::CellEvents::keyPress, this, &Form1::Text1_KeyPress);
    connect(m_cellEvents, &toolkit::CellEvents::click, this, &Form1::Text1_Click);
    connect(m_cellEvents, &toolkit::CellEvents::change, this, &Form1::Text1_Change);
    connect(m_cellEvents, &toolkit::CellEvents::gotFocus, this, &Form1::Text1_GotFocus);
}

void Form1::Form_Initialize()
{
    Regole = toolkit::joinLines(texts::rulesLines());
    lblRegole->setText(toolkit::displayText(Regole));
}

void Form1::Form_Load()
{
    cmdAiuto->setVisible(true);
    SoluzioneUsata = 0;
    const QFont cellFont = toolkit::font(kCellFontSize, true);
    for (QLineEdit *cell : Text1) {
        cell->setMaxLength(1);
        cell->setFont(cellFont);
    }
    // The cells are created empty, so only the givens are written: writing nothing into an
    // empty cell would change nothing but still cost a text layout per cell.
    for (int i = 0; i < board::kCells; ++i) {
        if (board::isGiven(Iniziale, i)) {
            writeIniziale(i);
            colourGiven(i);
        }
    }
    Griglia = {};
    Caricato = 1;
}

// What the cells show, as the checks read it: the game's digits.
checks::CellTexts Form1::cellTexts() const
{
    checks::CellTexts texts;
    for (int i = 0; i < board::kCells; ++i) {
        if (!game::isEmpty(m_game.state(), i))
            texts[std::size_t(i)] = toolkit::cellText(game::digitAt(m_game.state(), i));
    }
    return texts;
}

bool Form1::play(const game::Move &move)
{
    if (!m_game.play(move))
        return false;
    drawCells();
    refreshLook();
    return true;
}

// Each cell whose text is not the game's digit is written, in index order; a cell already right
// is left alone and raises no change.
void Form1::drawCells()
{
    const checks::CellTexts texts = cellTexts();
    for (int i = 0; i < board::kCells; ++i) {
        if (Text1[std::size_t(i)]->text() != texts[std::size_t(i)])
            Text1[std::size_t(i)]->setText(texts[std::size_t(i)]);
    }
}

void Form1::writeIniziale(int index)
{
    Text1[std::size_t(index)]->setText(toolkit::cellText(Iniziale[std::size_t(index)]));
}

void Form1::colourGiven(int index)
{
    QLineEdit *cell = Text1[std::size_t(index)];
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Text, toolkit::paletteColour(toolkit::kLightMagenta));
    cell->setPalette(palette);
}

void Form1::showMessage(const toolkit::Message &message)
{
    toolkit::showMessage(this, message);
}
