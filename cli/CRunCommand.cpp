#include "cli/CRunCommand.h"

#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/CScriptValue.h"
#include "cli/CScriptedUserInterface.h"
#include "document/CQVDoc.h"
#include "document/IDocumentView.h"
#include "platform/CProfile.h"
#include "platform/CProgramFolder.h"
#include "res/resource.h"

namespace {
// Records the view updates of one step.
class CHintRecorder : public IDocumentView {
public:
    void OnUpdate(IDocumentView*, int hint, CMenuItem*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

struct Failure {
    std::string message;
};

std::string StepName(size_t index) { return "step " + std::to_string(index); }

// The item at a path of indices from the top; null when the path leads nowhere.
CMenuItem* ItemAt(const CMenuDef& menu, const std::vector<long long>& path) {
    CMenuItem* chain = menu.FirstItem;
    CMenuItem* item = nullptr;
    for (long long index : path) {
        item = chain;
        for (long long i = 0; item && i < index; ++i) item = item->Next;
        if (!item || index < 0) return nullptr;
        chain = item->FirstChild;
    }
    return item;
}

bool PathOf(const CMenuItem* chain, const CMenuItem* target, std::vector<long long>& path) {
    long long index = 0;
    for (const CMenuItem* i = chain; i; i = i->Next, ++index) {
        path.push_back(index);
        if (i == target || PathOf(i->FirstChild, target, path)) return true;
        path.pop_back();
    }
    return false;
}

CScriptValue CurrentPath(const CMenuDef& menu) {
    std::vector<long long> path;
    if (!menu.CurrentItem || !PathOf(menu.FirstItem, menu.CurrentItem, path)) return CScriptValue();
    CScriptValue array = CScriptValue::MakeArray();
    for (long long i : path) array.Append(CScriptValue::MakeNumber(static_cast<double>(i)));
    return array;
}

unsigned CommandId(const CScriptValue& v, const std::string& where) {
    if (!v.IsInteger() || v.AsInteger() <= 0 || v.AsInteger() > 0xFFFF)
        throw Failure{where + ": a command is a number from 1 to 65535"};
    return static_cast<unsigned>(v.AsInteger());
}

// Checks the shape of every step before any of them runs.
void CheckScript(const CScriptValue& script) {
    if (!script.IsArray()) throw Failure{"the script must be a JSON array of steps"};
    for (size_t n = 0; n < script.Items().size(); ++n) {
        const CScriptValue& step = script.Items()[n];
        const std::string where = StepName(n);
        if (!step.IsObject()) throw Failure{where + ": a step must be an object"};
        int kinds = 0;
        for (const auto& [key, value] : step.Members()) {
            if (key == "select") {
                ++kinds;
                if (!value.IsArray()) throw Failure{where + ": select takes an array of indices"};
                for (const CScriptValue& i : value.Items())
                    if (!i.IsInteger() || i.AsInteger() < 0) throw Failure{where + ": select takes indices of 0 or more"};
            } else if (key == "command" || key == "query") {
                ++kinds;
                CommandId(value, where);
            } else if (key == "answers") {
                if (!value.IsArray()) throw Failure{where + ": answers must be an array"};
                for (const CScriptValue& a : value.Items())
                    if (!a.IsObject()) throw Failure{where + ": every answer must be an object"};
            } else if (key == "index") {
                if (!value.IsInteger()) throw Failure{where + ": index must be a whole number"};
            } else if (key == "text" || key == "event") {
                if (!value.IsString()) throw Failure{where + ": " + key + " must be a text"};
            } else if (key == "checked") {
                if (!value.IsBool()) throw Failure{where + ": checked must be true or false"};
            } else {
                throw Failure{where + ": unknown key " + key};
            }
        }
        if (kinds != 1) throw Failure{where + ": a step has exactly one of select, command and query"};
        if (!step.Find("command") && (step.Find("answers") || step.Find("index") || step.Find("text") ||
                                      step.Find("event") || step.Find("checked")))
            throw Failure{where + ": answers and control values belong to a command step"};
    }
}

CScriptValue StateLine(size_t n, const CCommandState& state) {
    CScriptValue line = CScriptValue::MakeObject();
    line.Set("step", CScriptValue::MakeNumber(static_cast<double>(n)));
    line.Set("enabled", CScriptValue::MakeBool(state.enabled));
    line.Set("checked", state.checked ? CScriptValue::MakeBool(*state.checked) : CScriptValue());
    line.Set("text", state.text ? CScriptValue::MakeString(*state.text) : CScriptValue());
    if (state.index) line.Set("index", CScriptValue::MakeNumber(*state.index));
    return line;
}

class CScriptRun {
public:
    CScriptRun(CQVDoc& doc, CScriptedUserInterface& ui, std::ostream& out, std::ostream& err)
        : m_doc(doc), m_ui(ui), m_out(out), m_err(err) {
        m_doc.AddView(&m_hints);
    }
    ~CScriptRun() { m_doc.RemoveView(&m_hints); }

    void Step(size_t n, const CScriptValue& step) {
        const std::string where = StepName(n);
        if (const CScriptValue* query = step.Find("query")) {
            const unsigned id = CommandId(*query, where);
            std::optional<CCommandState> state = m_doc.QueryCommand(id);
            if (!state) throw Failure{where + ": the document has no command " + std::to_string(id)};
            m_out << StateLine(n, *state).Write() << "\n";
            return;
        }
        m_hints.hints.clear();
        m_ui.BeginStep(step.Find("answers"));
        bool disabled = false;
        if (const CScriptValue* select = step.Find("select")) {
            std::vector<long long> path;
            for (const CScriptValue& i : select->Items()) path.push_back(i.AsInteger());
            if (path.empty()) {
                m_doc.CurrentMenu.CurrentItem = nullptr;
            } else {
                CMenuItem* item = ItemAt(m_doc.CurrentMenu, path);
                if (!item) throw Failure{where + ": there is no item at " + select->Write()};
                m_doc.SetCurrentItem(item);
            }
        } else {
            const unsigned id = CommandId(*step.Find("command"), where);
            std::optional<CCommandState> state = m_doc.QueryCommand(id);
            if (!state) throw Failure{where + ": the document has no command " + std::to_string(id)};
            // As in the designer, a disabled menu item, button or control cannot be used.
            if (!state->enabled) {
                disabled = true;
                m_err << "qvrn: " << where << ": command " << id << " is disabled\n";
            } else {
                m_doc.OnCommand(id, Args(step));
                if (m_ui.AnswersLeft())
                    m_err << "qvrn: " << where << ": " << m_ui.AnswersLeft() << " answer(s) left unused\n";
            }
        }
        CScriptValue shown = m_ui.EndStep();
        m_out << Line(n, std::move(shown), disabled).Write() << "\n";
    }

private:
    static CCommandArgs Args(const CScriptValue& step) {
        CCommandArgs args;
        if (const CScriptValue* v = step.Find("index")) args.index = static_cast<int>(v->AsInteger());
        if (const CScriptValue* v = step.Find("text")) args.text = v->AsString();
        if (const CScriptValue* v = step.Find("event")) args.event = v->AsString();
        if (const CScriptValue* v = step.Find("checked")) args.checked = v->AsBool();
        return args;
    }

    CScriptValue Line(size_t n, CScriptValue shown, bool disabled) {
        CScriptValue line = CScriptValue::MakeObject();
        line.Set("step", CScriptValue::MakeNumber(static_cast<double>(n)));
        if (disabled) line.Set("enabled", CScriptValue::MakeBool(false));
        line.Set("shown", std::move(shown));
        const std::optional<CCommandState> undo = m_doc.QueryCommand(ID_EDIT_UNDO);
        line.Set("undo", undo && undo->text ? CScriptValue::MakeString(*undo->text) : CScriptValue());
        line.Set("undoEnabled", CScriptValue::MakeBool(undo && undo->enabled));
        line.Set("modified", CScriptValue::MakeBool(m_doc.IsModified()));
        CScriptValue hints = CScriptValue::MakeArray();
        for (int h : m_hints.hints) hints.Append(CScriptValue::MakeNumber(h));
        line.Set("hints", std::move(hints));
        line.Set("current", CurrentPath(m_doc.CurrentMenu));
        return line;
    }

    CQVDoc& m_doc;
    CScriptedUserInterface& m_ui;
    std::ostream& m_out;
    std::ostream& m_err;
    CHintRecorder m_hints;
};

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}
}  // namespace

const char* CRunCommand::Usage() {
    return "run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp]   runs designer commands on the project";
}

int CRunCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string outPath;
    bool haveOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << "usage: qvrn " << Usage() << "\n"
                << "  The script is a JSON array of steps ({\"select\": [...]}, {\"command\": ID, \"answers\": [...]},\n"
                << "  {\"query\": ID}); each step prints one JSON line. With -o the project is then saved.\n";
            return 0;
        }
        if (args[i] == "-o") {
            if (i + 1 >= args.size() || haveOut) {
                err << "qvrn run: -o needs one output file\n";
                return 2;
            }
            outPath = args[++i];
            haveOut = true;
        } else if (!args[i].empty() && args[i][0] == '-' && args[i] != "-") {
            err << "qvrn run: unknown option " << args[i] << "\n";
            return 2;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        err << "usage: qvrn " << Usage() << "\n";
        return 2;
    }

    std::string scriptText;
    if (!ReadFile(files[1], scriptText)) {
        err << "qvrn run: cannot read " << files[1] << "\n";
        return 1;
    }
    auto [script, parseError] = CScriptValue::Parse(scriptText);
    if (!script) {
        err << "qvrn run: " << files[1] << ": " << parseError.message << " at byte " << parseError.offset << "\n";
        return 1;
    }
    try {
        CheckScript(*script);
    } catch (const Failure& f) {
        err << "qvrn run: " << files[1] << ": " << f.message << "\n";
        return 1;
    }

    CScriptedUserInterface ui(err);
    CProfile profile(CProfile::DefaultPath());
    profile.SetReadOnly(true);
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &profile;
    env.stylesDir = CProgramFolder::StylesDir();
    env.examplesDir = CProgramFolder::ExamplesDir();
    CQVDoc doc(env);
    if (!doc.OnOpenDocument(files[0])) {
        err << "qvrn run: cannot open " << files[0] << "\n";
        return 1;
    }
    try {
        CScriptRun run(doc, ui, out, err);
        for (size_t n = 0; n < script->Items().size(); ++n) run.Step(n, script->Items()[n]);
    } catch (const Failure& f) {
        err << "qvrn run: " << f.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "qvrn run: " << e.what() << "\n";
        return 1;
    }
    out.flush();
    if (haveOut && !doc.OnSaveDocument(outPath)) {
        err << "qvrn run: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
