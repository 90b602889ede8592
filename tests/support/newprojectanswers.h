#pragma once
// The new-project dialogs answered, for as long as the object lives, as a
// user who takes the configuration they propose: the demo machine's
// LIN7-8-4, gauge 28, diameter 13, 1152 needles, stored as the last one
// chosen; its set-up accepted as shown, then OK.

namespace testsupport {

class NewProjectAnswers
{
public:
    NewProjectAnswers();
    // The dialogs are shown again.
    ~NewProjectAnswers();

    NewProjectAnswers(const NewProjectAnswers &) = delete;
    NewProjectAnswers &operator=(const NewProjectAnswers &) = delete;
};

} // namespace testsupport
