// Worker threads over a queue of cell ranges; frames leave the queue only from its front.
#include "tools/pvfmake/cell_pipeline.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "platform/runtime_error.h"

namespace pvf {

namespace {

// Small enough to spread one frame over every worker, large enough to keep locking rare.
constexpr std::size_t kCellsPerTask = 32;

// Compression can wait; the thread that grabs frames cannot, and every frame a worker finishes
// sooner is of no use while the grabber falls behind. On a machine whose cores are all busy the
// workers yield to the grabbing threads, and they still take every core that nothing else wants.
void LowerThisThreadsPriority() {
    constexpr int kWorkerNiceness = 10;
    // A thread may always lower its own priority; were it refused, the workers would compete as equals.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
}

}  // namespace

CellPipeline::CellPipeline(unsigned workers) : inFlightLimit_(2 * static_cast<std::size_t>(workers) + 2) {
    workers_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

CellPipeline::~CellPipeline() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    taskReady_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void CellPipeline::Submit(CellFrame frame) {
    auto slot = std::make_unique<Slot>();
    slot->frame = std::move(frame);
    if (workers_.empty()) {
        for (Cell& cell : slot->frame) cell.packed = callerCompressor_.Compress(cell.pixels);
        std::lock_guard lock(mutex_);
        slots_.push_back(std::move(slot));
        return;
    }
    std::lock_guard lock(mutex_);
    const std::size_t cells = slot->frame.size();
    slot->unpacked = cells;
    if (cells > 0) ++unfinishedSlots_;
    for (std::size_t begin = 0; begin < cells; begin += kCellsPerTask) {
        tasks_.push_back(Task{slot.get(), begin, std::min(cells, begin + kCellsPerTask)});
    }
    slots_.push_back(std::move(slot));
    taskReady_.notify_all();
}

std::vector<CellFrame> CellPipeline::TakeFinished(Wait wait) {
    std::unique_lock lock(mutex_);
    slotFinished_.wait(lock, [&] {
        if (!failure_.empty()) return true;
        if (wait == Wait::ForAll) return unfinishedSlots_ == 0;
        return slots_.size() <= inFlightLimit_ || slots_.front()->unpacked == 0;
    });
    if (!failure_.empty()) throw platform::RuntimeError(failure_);
    std::vector<CellFrame> finished;
    while (!slots_.empty() && slots_.front()->unpacked == 0) {
        finished.push_back(std::move(slots_.front()->frame));
        slots_.pop_front();
    }
    return finished;
}

void CellPipeline::Work() {
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    // Each worker deflates with a stream of its own.
    std::unique_ptr<CellCompressor> compressor;
    try {
        compressor = std::make_unique<CellCompressor>();
    } catch (const std::exception& error) {
        if (failure_.empty()) failure_ = error.what();
        slotFinished_.notify_all();
        return;
    }
    for (;;) {
        taskReady_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        const Task task = tasks_.front();
        tasks_.pop_front();
        lock.unlock();
        std::string failure;
        try {
            for (std::size_t i = task.begin; i < task.end; ++i) {
                Cell& cell = task.slot->frame[i];
                cell.packed = compressor->Compress(cell.pixels);
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        if (!failure.empty() && failure_.empty()) failure_ = failure;
        task.slot->unpacked -= task.end - task.begin;
        if (task.slot->unpacked == 0) {
            --unfinishedSlots_;
            slotFinished_.notify_all();
        } else if (!failure.empty()) {
            slotFinished_.notify_all();
        }
    }
}

}  // namespace pvf
