#pragma once

// Without a sound server Qt's audio back end reports each sound object and each play as an
// error, thousands of lines in one race. Once installed, the first such report is written as one
// line saying that sound is not available; later ones are kept out of the log until a sound has
// played through without one.
namespace SoundLog {
// Installs the filter in front of the current message handler; once per process, from any
// thread.
void install();
// How many failure reports came so far.
int failureCount();
// A sound has played through with no failure reported since failureCount() gave failures: sound
// works, so the next failure is told again.
void notePlayedSince(int failures);
// Whether a message is one of the sound back end's failure reports.
bool isSoundFailure(const char* message);
} // namespace SoundLog
