/*
 * Runs a function once per seed in forked children, at most one per core at a time, and collects
 * what they return. A child writes its JSON to a temporary file opened before the fork and exits;
 * the parent learns of the end through `wait`, reads the file and goes on. Results come in the
 * order in which the children end, not by seed.
 */
#include "playtest/Processes.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace landlux
{

namespace
{

struct Child
{
    std::uint32_t seed;
    // Opened before the fork, so parent and child share the one file and its position.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> result{std::tmpfile(), std::fclose};
};

[[noreturn]] void RunChild(const Child& child, const std::function<Json(std::uint32_t)>& run)
{
    int status = EXIT_SUCCESS;
    try
    {
        std::fputs(run(child.seed).dump().c_str(), child.result.get());
    }
    catch (const std::exception& error)
    {
        std::cerr << "seed " + std::to_string(child.seed) + ": " + error.what() + "\n";
        status = EXIT_FAILURE;
    }
    // Not _exit: the leak check of a sanitized build runs at exit.
    std::exit(status);
}

void AwaitOne(std::map<pid_t, Child>& children, SeededRuns& runs)
{
    int status = 0;
    // When `wait` fails it gives -1, which is no key here, so the extract comes back empty.
    const auto ended = children.extract(wait(&status));
    if (ended.empty())
        throw std::runtime_error("lost track of a process");

    const Child& child = ended.mapped();
    if (status != 0)
    {
        std::cerr << "seed " << child.seed << (WIFSIGNALED(status) ? " crashed\n" : " failed\n");
        runs.failedSeeds.push_back(child.seed);
        return;
    }
    // The child's writing has left the shared position at the end.
    std::rewind(child.result.get());
    runs.results.emplace_back(Json::parse(child.result.get()))["seed"] = child.seed;
}

} // namespace

SeededRuns RunSeeds(int firstSeed, int count, const std::function<Json(std::uint32_t)>& run)
{
    SeededRuns runs;
    std::map<pid_t, Child> children;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed)
    {
        if (children.size() >= std::max(std::thread::hardware_concurrency(), 1U))
            AwaitOne(children, runs);

        Child child{static_cast<std::uint32_t>(seed)};
        const pid_t process = child.result ? fork() : -1;
        if (process < 0)
            throw std::system_error(errno, std::generic_category(), "can't start a process");
        if (process == 0)
            RunChild(child, run);
        children.emplace(process, std::move(child));
    }
    while (!children.empty())
        AwaitOne(children, runs);
    return runs;
}

double CpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kibibytes: 204,800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace landlux
