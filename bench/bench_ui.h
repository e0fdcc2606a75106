#pragma once
// The Qt services for the benchmarks: no box waits for a user. A box is counted, its text goes to
// the error output unless it starts with a text the benchmark expects, and it takes its default;
// a file dialog takes the next queued answer.

#include "platform/ui/QtUiServices.h"

#include <QStringList>

#include <cstdio>
#include <deque>

namespace zelvo::bench {

class Unattended : public ui::QtUiServices {
public:
    int boxes = 0;
    QStringList expectedBoxes;                   // beginnings of box texts not printed
    std::deque<ui::FileDialogResult> fileAnswers;

    ui::MessageResult showMessage(const ui::MessageRequest& request) override
    {
        ++boxes;
        bool expected = false;
        for (const QString& start : expectedBoxes)
            expected = expected || request.text.startsWith(start);
        if (!expected)
            std::fprintf(stderr, "box: %s\n", qPrintable(request.text));
        return ui::MessageResult::Ok;
    }
    std::optional<ui::FileDialogResult> chooseFile(const ui::FileDialogRequest&) override
    {
        if (fileAnswers.empty())
            return std::nullopt;
        ui::FileDialogResult answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zelvo::bench
