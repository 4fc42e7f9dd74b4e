#pragma once

// Shared parts of the fake device libraries: the export macro, the locked state and the read
// scripts.

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#define FAKE_API extern "C" __attribute__((visibility("default")))

// The fake's one State, locked while this object lives: the polling thread and the GUI thread
// call the fakes at once.
template <typename State>
class Locked
{
public:
    Locked() : m_lock(state().mutex) {}

    State* operator->() const { return &state(); }
    std::unique_lock<std::mutex>& lock() { return m_lock; }

private:
    static State& state()
    {
        static State s;
        return s;
    }

    std::unique_lock<std::mutex> m_lock;
};

// The values that the next reads answer, each for a number of reads.
template <typename Value>
class ReadScript
{
public:
    void append(Value value, int reads) { m_steps.push_back({value, reads}); }
    void clear() { m_steps.clear(); }
    int stepsLeft() const { return static_cast<int>(m_steps.size()); }

    // Sets current to the script's value for this read; once the script has run out, current
    // stays as it is.
    void next(Value& current)
    {
        if (m_steps.empty())
            return;
        current = m_steps.front().value;
        if (--m_steps.front().reads <= 0)
            m_steps.erase(m_steps.begin());
    }

private:
    struct Step
    {
        Value value;
        int reads;
    };

    std::vector<Step> m_steps;
};

// Copies bytes into buffer, at most size of them; answers the length of bytes.
inline int copyBytes(const std::string& bytes, char* buffer, int size)
{
    const int length = static_cast<int>(bytes.size());
    std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(length < size ? length : size));
    return length;
}
