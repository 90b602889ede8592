#pragma once
// Work handed to a thread pool, and its result taken back once it is done:
// result() and wait() wait for it (or run it on the caller's thread when no
// thread of the pool has taken it yet), so the result cannot be read early,
// and a task never outlives its OrvTask (the destructor waits too), so it
// never reads what its owner has let go.
//
// The hand-over both ways goes through a std::mutex, which ThreadSanitizer
// sees; Qt's own locks inside QtCore (QFuture, QSemaphore, the pool's queue)
// it does not see, QtCore not being built for it, and every task's data
// would look raced.

#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// Every hand-over to a thread of the pool passes this one lock: the giver
// after it has set up all the task reads (the task itself included), the
// task before it reads any of that. A task's own data is not yet in reach
// when it starts (it is found through what the giver set up), so this lock
// cannot be one of its own.
//
// Tasks go to the pool through OrvStart and OrvTryStart, which keep to it.
inline void OrvHandOver()
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
}

// fn() as a task of the pool, made here before the hand-over (a runnable
// the pool made of a std::function would be made after it), taking the
// hand-over lock before anything else.
template <typename Fn>
QRunnable *OrvPoolJob(Fn fn)
{
    struct Job : QRunnable
    {
        explicit Job(Fn f) : fn(std::move(f)) {}
        void run() override
        {
            OrvHandOver();
            fn();
        }
        Fn fn;
    };
    return new Job(std::move(fn));
}

// fn() queued on pool.
template <typename Fn>
void OrvStart(QThreadPool *pool, Fn fn)
{
    QRunnable *job = OrvPoolJob(std::move(fn));
    OrvHandOver();
    pool->start(job);
}

// fn() on a thread of pool that is free now; false (fn never runs) when
// there is none.
template <typename Fn>
bool OrvTryStart(QThreadPool *pool, Fn fn)
{
    QRunnable *job = OrvPoolJob(std::move(fn));
    OrvHandOver();
    if (pool->tryStart(job))
        return true;
    delete job;
    return false;
}

template <typename T>
class OrvTask
{
public:
    OrvTask() = default;
    // fn() on pool.
    template <typename Fn>
    OrvTask(QThreadPool *pool, Fn fn) : d(std::make_shared<State>())
    {
        d->fn = std::move(fn);
        OrvStart(pool, [state = d] { state->run(); });
    }
    OrvTask(OrvTask &&) = default;
    OrvTask &operator=(OrvTask &&other)
    {
        wait();
        d = std::move(other.d);
        return *this;
    }
    OrvTask(const OrvTask &) = delete;
    OrvTask &operator=(const OrvTask &) = delete;
    ~OrvTask() { wait(); }

    bool isValid() const { return bool(d); }
    // Whether the work is done (result() then does not wait).
    bool isDone() const
    {
        if (!d)
            return true;
        std::lock_guard<std::mutex> lock(d->mutex);
        return d->stage == State::Done;
    }
    void wait()
    {
        if (d)
            d->runOrWait();
    }
    // What fn returned; waits for it first.
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    U &result()
    {
        wait();
        return *d->value;
    }

private:
    using Value = std::conditional_t<std::is_void_v<T>, char, T>;
    struct State
    {
        enum Stage { Waiting, Running, Done };
        std::mutex mutex;
        std::condition_variable done;
        Stage stage = Waiting;
        std::function<T()> fn;
        std::optional<Value> value;

        // By a thread of the pool, or by the owner when none has taken it.
        void run()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stage != Waiting)
                    return;
                stage = Running;
            }
            std::optional<Value> made;
            if constexpr (std::is_void_v<T>) {
                fn();
                made.emplace();
            } else {
                made.emplace(fn());
            }
            std::lock_guard<std::mutex> lock(mutex);
            value = std::move(made);
            fn = nullptr;
            stage = Done;
            done.notify_all();
        }
        void runOrWait()
        {
            run();
            std::unique_lock<std::mutex> lock(mutex);
            done.wait(lock, [this] { return stage == Done; });
        }
    };
    std::shared_ptr<State> d;
};
