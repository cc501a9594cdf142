#pragma once

#include <deque>
#include <string>
#include <vector>

namespace velmora {

enum class PromptAnswer { Yes, No, Cancel };

// The message boxes the core talks through. The desktop program shows modal
// boxes, the command line prints to standard error and answers "no", tests record.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void warning(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    // Yes/No question; true means Yes.
    virtual bool confirm(const std::string& text) = 0;
    // Yes/No/Cancel question.
    virtual PromptAnswer ask(const std::string& text) = 0;
};

// Records every message; questions take their answers from a queue (default No).
class RecordingPrompt : public Prompt {
public:
    enum class Kind { Warning, Error, Confirm, Ask };
    struct Entry {
        Kind kind;
        std::string text;
    };

    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    PromptAnswer ask(const std::string& text) override;

    void queueAnswer(PromptAnswer answer) { answers_.push_back(answer); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> texts() const;
    void clear() { entries_.clear(); answers_.clear(); }

private:
    PromptAnswer next();
    std::vector<Entry> entries_;
    std::deque<PromptAnswer> answers_;
};

}  // namespace velmora
