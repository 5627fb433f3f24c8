// Generates puzzles, and checks the ones the player enters, on a worker thread, so that the window
// never waits for the engine; a sign of work with a cancel button appears when a puzzle takes
// longer than a moment.
#include "window/PuzzleMaker.h"

#include "engine/generator.h"
#include "window/texts.h"

#include <QProgressDialog>
#include <QTimer>

PuzzleMaker::PuzzleMaker(QWidget *window, Generator generator, Checker checker)
    : QObject(window)
    , m_window(window)
    , m_generator(
          generator ? std::move(generator)
                    : Generator([](engine::Level level, std::uint64_t seed, std::stop_token stop) {
                          return engine::generate(level, seed, std::move(stop));
                      }))
    , m_checker(checker ? std::move(checker) : Checker(games::entered))
    , m_patience(new QTimer(this))
{
    m_patience->setSingleShot(true);
    m_patience->setInterval(kPatience);
    connect(m_patience, &QTimer::timeout, this, &PuzzleMaker::showProgress);
}

PuzzleMaker::~PuzzleMaker() = default;

unsigned PuzzleMaker::begin(const char16_t *work)
{
    cancel();
    m_work = work;
    m_busy = true;
    m_patience->start();
    return ++m_run;
}

void PuzzleMaker::start(engine::Level level, std::uint64_t number)
{
    const unsigned run = begin(texts::kPreparing);
    // Assigning stops and joins the worker of a run given up.
    m_worker
        = std::jthread([this, run, level, number, generator = m_generator](std::stop_token stop) {
              const std::optional<engine::Grid> grid = generator(level, number, stop);
              if (!grid || stop.stop_requested())
                  return;
              const games::Puzzle puzzle = games::generated(level, number, *grid);
              QMetaObject::invokeMethod(
                  this, [this, run, puzzle] { finish(run, puzzle); }, Qt::QueuedConnection);
          });
}

void PuzzleMaker::check(const QString &text)
{
    const unsigned run = begin(texts::kChecking);
    m_worker = std::jthread([this, run, text, checker = m_checker](std::stop_token stop) {
        const games::Entry entry = checker(text);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, run, entry] { finishCheck(run, entry); }, Qt::QueuedConnection);
    });
}

void PuzzleMaker::cancel()
{
    ++m_run;
    m_worker.request_stop();
    stopWaiting();
}

void PuzzleMaker::finish(unsigned run, const games::Puzzle &puzzle)
{
    if (run != m_run)
        return;
    stopWaiting();
    emit made(puzzle);
}

void PuzzleMaker::finishCheck(unsigned run, const games::Entry &entry)
{
    if (run != m_run)
        return;
    stopWaiting();
    emit checked(entry);
}

void PuzzleMaker::stopWaiting()
{
    m_busy = false;
    m_patience->stop();
    hideProgress();
}

void PuzzleMaker::showProgress()
{
    if (!m_busy || m_progress)
        return;
    auto *progress = new QProgressDialog(QString::fromUtf16(m_work),
                                         QString::fromUtf16(texts::kCancel), 0, 0, m_window);
    progress->setObjectName(QStringLiteral("preparing"));
    progress->setWindowTitle(QString::fromUtf16(texts::kNewGameTitle));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(progress, &QProgressDialog::canceled, this, &PuzzleMaker::cancel);
    m_progress = progress;
    progress->show();
}

void PuzzleMaker::hideProgress()
{
    if (m_progress) {
        // Closing it here is not the player's cancel.
        disconnect(m_progress, &QProgressDialog::canceled, this, &PuzzleMaker::cancel);
        m_progress->close();
    }
}
