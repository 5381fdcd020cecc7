#pragma once

#include <QImage>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/PlatformServices.h"

// Message boxes that record what was asked, and by which window, and answer
// as told (OK unless an answer is queued). While a box is "open" the optional
// hook runs, to look at the window as the user would see it then.
class FakeMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const MessageRequest& request) override
    {
        shown.push_back(request);
        owners.push_back(owner);
        if (whileOpen)
            whileOpen(request);
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<MessageRequest> shown;
    std::vector<const QWidget*> owners;
    std::deque<MessageAnswer> answers;
    std::function<void(const MessageRequest&)> whileOpen;
};

// A printer that tells what it is told to. While it "prints", the optional
// hook runs, to look at the program as the user would see it then.
class FakePrinter final : public WindowPrinter {
public:
    PrintOutcome print(const QImage& image) override
    {
        printed.push_back(image);
        if (whilePrinting)
            whilePrinting();
        return outcome;
    }

    std::vector<QImage> printed;
    PrintOutcome outcome;  // printed unless told otherwise
    std::function<void()> whilePrinting;
};

class FakeSingleCopy final : public SingleCopyGuard {
public:
    explicit FakeSingleCopy(bool another) : another_(another) {}
    bool anotherCopyRunning() override { return another_; }

private:
    bool another_;
};

// The fakes, kept reachable after their ownership has gone to the window.
struct FakePlatform {
    FakeMessageBoxes* messages = nullptr;
    FakePrinter* printer = nullptr;

    PlatformServices services(bool anotherCopyRunning = false)
    {
        auto boxes = std::make_unique<FakeMessageBoxes>();
        auto fakePrinter = std::make_unique<FakePrinter>();
        messages = boxes.get();
        printer = fakePrinter.get();
        return {std::move(boxes), std::move(fakePrinter), std::make_unique<FakeSingleCopy>(anotherCopyRunning)};
    }
};
