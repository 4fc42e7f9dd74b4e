#pragma once

#include <functional>
#include <memory>

// The sound output of one lane: clips and spoken texts played one after the other from a queue
// of its own. Every call returns at once; a missing sound device or speech engine means silence.
class CVoiceOutput
{
public:
    using Factory = std::function<std::unique_ptr<CVoiceOutput>()>;

    // The platform's voice, or the one a test installed.
    static std::unique_ptr<CVoiceOutput> create();
    // An empty factory restores the platform's voice.
    static void setFactoryForTest(Factory factory);

    virtual ~CVoiceOutput() = default;

    // Language code such as "de" or "en": the language the texts are spoken in.
    virtual void setLocale(const char* language) = 0;
    // Forgets every clip; their indexes are no longer valid.
    virtual void unloadAll() = 0;
    // UTF-8 file name of a WAV file; the clip's index, or -1 when it cannot be played.
    virtual int load(const char* fileName) = 0;
    virtual void enqueue(int clip) = 0;
    // UTF-8 text in the lane display's forms ("012", "00:05:734", "B00:05:734", "S1...");
    // an empty text says nothing.
    virtual void enqueue(const char* text) = 0;
    // Starts the queue and returns at once.
    virtual void play() = 0;
    // Ends what is sounding and empties the queue.
    virtual void stop() = 0;
};
