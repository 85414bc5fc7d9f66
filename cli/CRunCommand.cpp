#include "cli/CRunCommand.h"

#include <exception>
#include <optional>
#include <ostream>

#include "model/CProjectJson.h"
#include "cli/CScriptedUserInterface.h"
#include "cli/CToolIo.h"
#include "document/CQVDoc.h"
#include "document/IDocumentView.h"
#include "document/commands/CClipboardCommands.h"
#include "platform/CProfile.h"
#include "platform/CProgramFolder.h"
#include "res/resource.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Deeper nesting is no script; refusing it keeps every later copy of a value shallow.
constexpr int kMaxDepth = 200;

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

std::string PathText(const std::vector<long long>& path) {
    std::string text = "[";
    for (size_t i = 0; i < path.size(); ++i) text += (i ? ", " : "") + std::to_string(path[i]);
    return text + "]";
}

ordered_json CurrentPath(const CMenuDef& menu) {
    std::vector<long long> path;
    if (!menu.CurrentItem || !PathOf(menu.FirstItem, menu.CurrentItem, path)) return nullptr;
    return path;
}

ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text ? CProjectJson::TextToJson(*text) : ordered_json(nullptr);
}

unsigned CommandId(const json& v, const std::string& where) {
    const std::optional<long long> id = CScriptedUserInterface::WholeNumber(v);
    if (!id || *id <= 0 || *id > 0xFFFF) throw Failure{where + ": a command is a number from 1 to 65535"};
    return static_cast<unsigned>(*id);
}

// Checks the shape of every step before any of them runs.
// A path of indices from the top: an array of whole numbers of 0 or more.
bool IsPath(const json& value) {
    if (!value.is_array()) return false;
    for (const json& i : value) {
        const std::optional<long long> index = CScriptedUserInterface::WholeNumber(i);
        if (!index || *index < 0) return false;
    }
    return true;
}

std::vector<long long> PathOf(const json& value) {
    std::vector<long long> path;
    for (const json& i : value) path.push_back(*CScriptedUserInterface::WholeNumber(i));
    return path;
}

void CheckScript(const json& script) {
    if (!script.is_array()) throw Failure{"the script must be a JSON array of steps"};
    for (size_t n = 0; n < script.size(); ++n) {
        const json& step = script[n];
        const std::string where = StepName(n);
        if (!step.is_object()) throw Failure{where + ": a step must be an object"};
        int kinds = 0;
        for (auto it = step.begin(); it != step.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            if (key == "select") {
                ++kinds;
                if (!value.is_array()) throw Failure{where + ": select takes an array of indices"};
                for (const json& i : value) {
                    const std::optional<long long> index = CScriptedUserInterface::WholeNumber(i);
                    if (!index || *index < 0) throw Failure{where + ": select takes indices of 0 or more"};
                }
            } else if (key == "command" || key == "query") {
                ++kinds;
                CommandId(value, where);
            } else if (key == "move") {
                ++kinds;
                if (!value.is_array() || value.size() != 2 || !IsPath(value[0]) || !IsPath(value[1]))
                    throw Failure{where + ": move takes two item paths, [FROM, ONTO]"};
            } else if (key == "paste-text") {
                ++kinds;
                if (!value.is_string()) throw Failure{where + ": paste-text takes a text"};
            } else if (key == "rename" || key == "create") {
                ++kinds;
                if (!value.is_array() || value.size() != 2 || !IsPath(value[0]) || !value[1].is_string())
                    throw Failure{where + ": " + key + " takes an item path and a text"};
            } else if (key == "answers") {
                if (!value.is_array()) throw Failure{where + ": answers must be an array"};
                for (const json& a : value)
                    if (!a.is_object()) throw Failure{where + ": every answer must be an object"};
            } else if (key == "index") {
                if (!CScriptedUserInterface::WholeNumber(value))
                    throw Failure{where + ": index must be a whole number"};
            } else if (key == "text" || key == "event") {
                if (!value.is_string()) throw Failure{where + ": " + key + " must be a text"};
            } else if (key == "checked") {
                if (!value.is_boolean()) throw Failure{where + ": checked must be true or false"};
            } else {
                throw Failure{where + ": unknown key " + key};
            }
        }
        if (kinds != 1)
            throw Failure{where + ": a step has exactly one of select, command, query, move, rename, create and paste-text"};
        if (!step.contains("command") &&
            (step.contains("answers") || step.contains("index") || step.contains("text") ||
             step.contains("event") || step.contains("checked")))
            throw Failure{where + ": answers and control values belong to a command step"};
    }
}

ordered_json StateLine(size_t n, const CCommandState& state) {
    ordered_json line = ordered_json::object();
    line["step"] = n;
    line["enabled"] = state.enabled;
    line["checked"] = state.checked ? ordered_json(*state.checked) : ordered_json(nullptr);
    line["text"] = TextOrNull(state.text);
    if (state.index) line["index"] = *state.index;
    return line;
}

class CScriptRun {
public:
    CScriptRun(CQVDoc& doc, CScriptedUserInterface& ui, std::ostream& out, std::ostream& err)
        : m_doc(doc), m_ui(ui), m_out(out), m_err(err) {
        m_doc.AddView(&m_hints);
    }
    ~CScriptRun() { m_doc.RemoveView(&m_hints); }

    void Step(size_t n, const json& step) {
        const std::string where = StepName(n);
        if (const auto query = step.find("query"); query != step.end()) {
            const unsigned id = CommandId(*query, where);
            std::optional<CCommandState> state = m_doc.QueryCommand(id);
            if (!state) throw Failure{where + ": the document has no command " + std::to_string(id)};
            m_out << CRunCommand::LineText(StateLine(n, *state)) << "\n";
            return;
        }
        m_hints.hints.clear();
        const auto answers = step.find("answers");
        m_ui.BeginStep(answers == step.end() ? nullptr : &*answers);
        bool disabled = false;
        if (const auto select = step.find("select"); select != step.end()) {
            std::vector<long long> path;
            for (const json& i : *select) path.push_back(*CScriptedUserInterface::WholeNumber(i));
            if (path.empty()) {
                m_doc.CurrentMenu.CurrentItem = nullptr;
            } else {
                CMenuItem* item = ItemAt(m_doc.CurrentMenu, path);
                if (!item) throw Failure{where + ": there is no item at " + PathText(path)};
                m_doc.SetCurrentItem(item);
            }
        } else if (const auto move = step.find("move"); move != step.end()) {
            CMenuItem* item = Existing((*move)[0], where);
            CMenuItem* onto = Existing((*move)[1], where);
            m_doc.MoveItem(item, onto);
        } else if (const auto rename = step.find("rename"); rename != step.end()) {
            CMenuItem* item = Existing((*rename)[0], where);
            // The tree's edit acts on the current item, which the click made the edited one.
            m_doc.SetCurrentItem(item);
            m_doc.RenameItem(item, CProjectJson::TextFromJson((*rename)[1], where), nullptr);
        } else if (const auto paste = step.find("paste-text"); paste != step.end()) {
            // As text another program put on the clipboard: UTF-8, an outline or a list of lines.
            m_doc.ClipboardCommands().PasteText(paste->get<std::string>());
        } else if (const auto create = step.find("create"); create != step.end()) {
            const std::vector<long long> parentPath = PathOf((*create)[0]);
            CMenuItem* parent = parentPath.empty() ? nullptr : Existing((*create)[0], where);
            if (!m_doc.CreateItemFromPlaceholder(parent, CProjectJson::TextFromJson((*create)[1], where), nullptr))
                m_err << "qvrn: " << where << ": no item can be made there\n";
        } else {
            const unsigned id = CommandId(step.at("command"), where);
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
        ordered_json shown = m_ui.EndStep();
        m_out << CRunCommand::LineText(Line(n, std::move(shown), disabled)) << "\n";
    }

private:
    CMenuItem* Existing(const json& pathValue, const std::string& where) const {
        const std::vector<long long> path = PathOf(pathValue);
        CMenuItem* item = path.empty() ? nullptr : ItemAt(m_doc.CurrentMenu, path);
        if (!item) throw Failure{where + ": there is no item at " + PathText(path)};
        return item;
    }

    static CCommandArgs Args(const json& step) {
        CCommandArgs args;
        if (const auto v = step.find("index"); v != step.end())
            args.index = static_cast<int>(*CScriptedUserInterface::WholeNumber(*v));
        if (const auto v = step.find("text"); v != step.end()) args.text = v->get<std::string>();
        if (const auto v = step.find("event"); v != step.end()) args.event = v->get<std::string>();
        if (const auto v = step.find("checked"); v != step.end()) args.checked = v->get<bool>();
        return args;
    }

    // The keys in the order the line format gives them.
    ordered_json Line(size_t n, ordered_json shown, bool disabled) {
        ordered_json line = ordered_json::object();
        line["step"] = n;
        if (disabled) line["enabled"] = false;
        line["shown"] = std::move(shown);
        const std::optional<CCommandState> undo = m_doc.QueryCommand(ID_EDIT_UNDO);
        line["undo"] = undo ? TextOrNull(undo->text) : ordered_json(nullptr);
        line["undoEnabled"] = undo && undo->enabled;
        const std::optional<CCommandState> redo = m_doc.QueryCommand(ID_EDIT_REDO);
        line["redo"] = redo ? TextOrNull(redo->text) : ordered_json(nullptr);
        line["redoEnabled"] = redo && redo->enabled;
        line["modified"] = m_doc.IsModified();
        line["hints"] = m_hints.hints;
        line["current"] = CurrentPath(m_doc.CurrentMenu);
        return line;
    }

    CQVDoc& m_doc;
    CScriptedUserInterface& m_ui;
    std::ostream& m_out;
    std::ostream& m_err;
    CHintRecorder m_hints;
};

// nlohmann's syntax messages in the words of a script's author; the lexer's own
// messages ("invalid string: missing closing quote; ...") are clear as they stand.
std::string SyntaxFault(const std::string& what) {
    static const std::string kSyntax = "syntax error while parsing ";
    const size_t at = what.find(kSyntax);
    const size_t dash = at == std::string::npos ? at : what.find(" - ", at);
    if (dash == std::string::npos) {
        const size_t tagEnd = what.find("] ");
        return what.rfind("[json.", 0) == 0 && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
    }
    const std::string context = what.substr(at + kSyntax.size(), dash - at - kSyntax.size());
    const std::string detail = what.substr(dash + 3);
    static const std::string kUnexpected = "unexpected ", kExpected = "; expected ";
    const size_t expected = detail.find(kExpected);
    if (detail.rfind(kUnexpected, 0) != 0 || expected == std::string::npos) return detail;
    const std::string token = detail.substr(kUnexpected.size(), expected - kUnexpected.size());
    if (detail.substr(expected + kExpected.size()) == "end of input")
        return "unexpected text after the value";
    if (context == "object key") return "expected a key";
    if (context == "object separator") return "expected ':'";
    if (context == "array") return "expected ',' or ']'";
    if (context == "object") return "expected ',' or '}'";
    if (token == "end of input") return "a value is missing";
    return "a value is missing before " + token;
}

void AppendLine(std::string& out, const ordered_json& value) {
    if (value.is_array()) {
        out += '[';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) out += ", ";
            AppendLine(out, *it);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) out += ", ";
            out += ordered_json(it.key()).dump();
            out += ": ";
            AppendLine(out, it.value());
        }
        out += '}';
    } else {
        out += value.dump();
    }
}
}  // namespace

json CRunCommand::ParseScript(const std::string& text) {
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
        if (depth >= kMaxDepth &&
            (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start))
            throw ScriptError("the script nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        return json::parse(text, limitDepth);
    } catch (const json::parse_error& e) {
        // The byte the parser stopped at, counted from 0 (the length when the text ends early).
        const size_t offset = e.byte ? e.byte - 1 : 0;
        throw ScriptError(SyntaxFault(e.what()) + " at byte " + std::to_string(offset));
    } catch (const json::exception& e) {  // a number beyond a double
        throw ScriptError(SyntaxFault(e.what()));
    }
}

std::optional<std::string> CRunCommand::CheckSteps(const json& script) {
    try {
        CheckScript(script);
    } catch (const Failure& f) {
        return f.message;
    }
    return std::nullopt;
}

int CRunCommand::RunSteps(const json& script, CQVDoc& doc, CScriptedUserInterface& ui, std::ostream& out,
                          std::ostream& err) {
    try {
        CScriptRun run(doc, ui, out, err);
        for (size_t n = 0; n < script.size(); ++n) run.Step(n, script[n]);
    } catch (const Failure& f) {
        err << "qvrn run: " << f.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "qvrn run: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

std::string CRunCommand::LineText(const ordered_json& value) {
    std::string out;
    AppendLine(out, value);
    return out;
}

const char* CRunCommand::Usage() {
    return "run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]   runs designer commands on the project";
}

int CRunCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string outPath, codePage;
    bool haveOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "run", Usage(), err, status)) return status;
            continue;
        }
        if (args[i] == "--help" || args[i] == "-h") {
            out << "usage: qvrn " << Usage() << "\n"
                << "  The script is a JSON array of steps, run in order:\n"
                << "    {\"select\": PATH}              makes the item at PATH ([1, 0]: first sub item of the second\n"
                << "                                   top item) current; [] makes none current\n"
                << "    {\"command\": ID, \"answers\": [...]}  runs a designer command; the answers go in order to\n"
                << "                                   its dialogs ({\"ok\": true, \"1001\": ...}) and message boxes\n"
                << "                                   ({\"button\": \"yes\"}); bar controls take \"index\", \"text\",\n"
                << "                                   \"event\" or \"checked\"\n"
                << "    {\"command\": 57643}             Undo; {\"command\": 57644} Redo\n"
                << "    {\"query\": ID}                  prints the command's state without running it\n"
                << "    {\"move\": [FROM, ONTO]}         drags the item at FROM onto the item at ONTO\n"
                << "    {\"rename\": [PATH, TEXT]}       renames an item in place\n"
                << "    {\"create\": [PARENT, TEXT]}     types TEXT over the \"<new>\" of the level under PARENT\n"
                << "    {\"paste-text\": \"Text\\tURL\\n  Sub item\"}  pastes text as from another program\n"
                << "  Copy (57634), Cut (57635) and Paste (57637) use a clipboard of the run's own, which its\n"
                << "  steps share.\n"
                << "  Each step prints one JSON line: what it showed, \"undo\" and \"undoEnabled\", \"redo\" and\n"
                << "  \"redoEnabled\" (the labels of the next Undo and Redo), \"modified\", the view hints and the\n"
                << "  current item's path. With -o the project is then saved.\n";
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
    if (!CToolIo::ReadText("run", files[1], scriptText, err)) return 1;
    json script;
    try {
        script = ParseScript(scriptText);
    } catch (const ScriptError& e) {
        err << "qvrn run: " << files[1] << ": " << e.what() << "\n";
        return 1;
    }
    if (const std::optional<std::string> fault = CheckSteps(script)) {
        err << "qvrn run: " << files[1] << ": " << *fault << "\n";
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
    if (!doc.ReadNote().empty()) err << "qvrn run: " << files[0] << ": " << doc.ReadNote() << "\n";
    std::optional<CProjectJson::CodePageScope> scope;
    if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, doc.CurrentMenu.Charset));
    if (RunSteps(script, doc, ui, out, err) != 0) return 1;
    out.flush();
    if (haveOut && !doc.OnSaveDocument(outPath)) {
        err << "qvrn run: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
