#pragma once

class QObject;

// The one thread the speech engines of all lane voices live in. An engine may hang in a call (a
// speech-dispatcher that takes the connection and never answers): then only this thread waits,
// the others' engines queue behind it, and making the lanes again starts no thread of its own.
// Nobody ever waits for the thread; it ends once it holds no engine and is idle.
namespace CSpeechThread {
// Moves the parentless worker into the thread, starting the thread where none runs.
void adopt(QObject* worker);
// Deletes the worker in the thread whenever the thread gets to it; returns at once.
void release(QObject* worker);
} // namespace CSpeechThread
