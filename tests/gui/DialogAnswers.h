/*
 * Swaps in, for the object's lifetime, a file-dialog runner that records every request and answers
 * with the front of answers; an empty list or an empty optional answer means cancel.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/FileDialogs.h"

// Answers the file dialogs with prepared paths (nothing: cancel) and records the requests.
class DialogAnswers {
public:
    DialogAnswers() {
        previous_ = Platform::SetFileDialogRunner([this](QWidget*, const Platform::FileDialogRequest& request) {
            requests.push_back(request);
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.erase(answers.begin());
            }
            return answer;
        });
    }
    // Restores the runner that was active before construction.
    ~DialogAnswers() { Platform::SetFileDialogRunner(previous_); }
    std::vector<std::optional<QString>> answers;
    std::vector<Platform::FileDialogRequest> requests;

private:
    Platform::FileDialogRunner previous_;
};
