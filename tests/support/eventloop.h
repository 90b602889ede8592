#pragma once
// Waiting without a clock: for what a test must prove did not happen.

namespace testsupport {

// Runs the event loop until every event posted so far, and those their
// handlers post in turn, up to `rounds` deep, has been delivered (deferred
// calls, queued signals, zero-time timers). A fixed sleep proves nothing on
// a slow machine and wastes time on a fast one.
void settle(int rounds = 3);

} // namespace testsupport
