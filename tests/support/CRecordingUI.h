#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"

// A user interface for tests: answers message boxes and dialogs from a queue, in the
// order they are shown, and records everything it was shown.
//
//   CRecordingUI ui;
//   ui.AnswerOk({{"1001", std::string("News")}});   // the next dialog: OK with these values
//   ui.AnswerButton(IDYES);                         // the next message box: Yes
//   ... run the command ...
//   EXPECT_EQ(ui.Messages().size(), 1u);
//
// With no answer left a dialog is cancelled and a message box gets No (Cancel where it
// has no No, OK where it has nothing else). A dialog answer that the model refuses shows
// the refusal as a message box, and the dialog takes the next answer (or is cancelled).
class CRecordingUI : public IUserInterface {
public:
    struct Shown {
        enum Kind { Message, Dialog } kind = Message;
        // Message boxes
        std::string text;
        std::string caption;
        unsigned type = 0;
        // Dialogs: template, caption and the values the dialog opened with
        int templateId = 0;
        CControlValues values;
        bool ok = false;  // how the dialog closed
    };

    struct ButtonAnswer {
        int button;
    };
    struct DialogAnswer {
        bool ok;
        CControlValues values;
    };
    // Called with the open model; returns whether the dialog closes with OK. Lets a test
    // act on a dialog while it is open (click a check box, read its state).
    using DialogScript = std::function<bool(CDialogModel&)>;
    using Answer = std::variant<ButtonAnswer, DialogAnswer, DialogScript>;

    // ---- queueing answers ----
    CRecordingUI& AnswerButton(int button) { m_answers.push_back(ButtonAnswer{button}); return *this; }
    CRecordingUI& AnswerOk(CControlValues values = {}) { m_answers.push_back(DialogAnswer{true, std::move(values)}); return *this; }
    CRecordingUI& AnswerCancel() { m_answers.push_back(DialogAnswer{false, {}}); return *this; }
    CRecordingUI& AnswerWith(DialogScript script) { m_answers.push_back(std::move(script)); return *this; }
    // A file dialog confirmed with this path.
    CRecordingUI& AnswerPath(const std::string& path) { return AnswerOk({{"path", path}}); }
    size_t AnswersLeft() const { return m_answers.size(); }

    // ---- what was shown ----
    const std::vector<Shown>& ShownItems() const { return m_shown; }
    std::vector<Shown> Messages() const { return Filter(Shown::Message); }
    std::vector<Shown> Dialogs() const { return Filter(Shown::Dialog); }
    const std::vector<std::string>& Clipboard() const { return m_clipboard; }
    const std::vector<std::string>& Opened() const { return m_opened; }
    void Clear() { m_shown.clear(); m_clipboard.clear(); m_opened.clear(); }

    // ---- IUserInterface ----
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
        Shown s;
        s.kind = Shown::Message;
        s.text = text;
        s.caption = caption;
        s.type = type;
        m_shown.push_back(s);
        if (!m_answers.empty()) {
            if (auto* b = std::get_if<ButtonAnswer>(&m_answers.front())) {
                const int button = b->button;
                m_answers.pop_front();
                return button;
            }
        }
        return DefaultButton(type);
    }

    bool DoModal(CDialogModel& model) override {
        Shown s;
        s.kind = Shown::Dialog;
        s.templateId = model.TemplateId();
        s.caption = model.Caption();
        s.values = model.GetControls();
        const size_t index = m_shown.size();
        m_shown.push_back(s);
        for (;;) {
            if (m_answers.empty() || std::holds_alternative<ButtonAnswer>(m_answers.front())) return false;
            Answer answer = std::move(m_answers.front());
            m_answers.pop_front();
            if (auto* script = std::get_if<DialogScript>(&answer)) {
                const bool ok = (*script)(model);
                m_shown[index].ok = ok;
                return ok;
            }
            const DialogAnswer& d = std::get<DialogAnswer>(answer);
            if (!d.ok) return false;
            if (CDialogRetry::Confirm(model, d.values, *this)) continue;
            m_shown[index].ok = true;
            return true;
        }
    }

    void SetClipboardText(const std::string& text) override { m_clipboard.push_back(text); }
    void OpenExternal(const std::string& pathOrUrl) override { m_opened.push_back(pathOrUrl); }

private:
    static int DefaultButton(unsigned type) {
        switch (type & MB_TYPEMASK) {
            case MB_YESNO:
            case MB_YESNOCANCEL: return IDNO;
            case MB_OKCANCEL: return IDCANCEL;
            default: return IDOK;
        }
    }

    std::vector<Shown> Filter(Shown::Kind kind) const {
        std::vector<Shown> out;
        for (const Shown& s : m_shown)
            if (s.kind == kind) out.push_back(s);
        return out;
    }

    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
    std::vector<std::string> m_clipboard;
    std::vector<std::string> m_opened;
};
