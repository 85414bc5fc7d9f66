/*
 * Runs a JSON script of designer steps on one project and prints a JSON line for each step that
 * completes. The text goes through ParseScript and CheckSteps before the project is opened;
 * RunSteps then feeds the steps in order to a CScriptRun, where they share the document, the
 * scripted interface and the hint recorder. The step code dereferences values without testing them
 * again, so a script must have passed CheckSteps first. Faults inside a step travel as exceptions
 * up to RunSteps, which stops there, and Run then skips the save.
 */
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
#include "platform/CTranslation.h"
#include "res/resource.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Deeper nesting is no script; refusing it keeps every later copy of a value shallow.
constexpr int kMaxDepth = 200;

const char kHelp[] = QV_TR_NOOP("Core",
    "  Скрипт — это массив шагов JSON, которые выполняются по порядку:\n"
    "    {\"select\": PATH}              делает текущим пункт по пути PATH ([1, 0]: первый\n"
    "                                   подпункт второго верхнего пункта); [] не делает\n"
    "                                   текущим никакой\n"
    "    {\"command\": ID, \"answers\": [...]}  выполняет команду дизайнера; ответы по порядку\n"
    "                                   идут её диалогам ({\"ok\": true, \"1001\": ...}) и окнам\n"
    "                                   сообщений ({\"button\": \"yes\"}); элементы панелей\n"
    "                                   принимают \"index\", \"text\", \"event\" или \"checked\"\n"
    "    {\"command\": 57643}             Отменить; {\"command\": 57644} Повторить\n"
    "    {\"query\": ID}                  печатает состояние команды, не выполняя её\n"
    "    {\"move\": [FROM, ONTO]}         перетаскивает пункт FROM на пункт ONTO\n"
    "    {\"rename\": [PATH, TEXT]}       переименовывает пункт на месте\n"
    "    {\"create\": [PARENT, TEXT]}     набирает TEXT поверх \"<new>\" уровня под PARENT\n"
    "    {\"paste-text\": \"Text\\tURL\\n  Sub item\"}  вставляет текст как из другой программы\n"
    "  Копировать (57634), Вырезать (57635) и Вставить (57637) пользуются собственным буфером\n"
    "  обмена выполнения, общим для его шагов.\n"
    "  Каждый шаг печатает одну строку JSON: что он показал, \"undo\" и \"undoEnabled\", \"redo\" и\n"
    "  \"redoEnabled\" (подписи следующих «Отменить» и «Повторить»), \"modified\", подсказки\n"
    "  представлениям и путь текущего пункта. С -o проект затем сохраняется.\n");

// Records the view updates of one step.
class CHintRecorder : public IDocumentView {
public:
    // Hints pile up in the order they arrive, duplicates included, until CScriptRun::Step clears
    // them for the next step.
    void OnUpdate(IDocumentView*, int hint, CMenuItem*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Thrown by the shape checks and by the steps. It does not derive from std::exception, so a
// handler for that type would miss it; CheckSteps and RunSteps catch it by name.
struct Failure {
    std::string message;
};

// The number counts from 0, like the "step" key of the printed lines, so a message and a line with
// the same number mean the same step.
std::string StepName(size_t index) { return CTranslation::Fill(QV_TR("Core", "шаг %1"), {std::to_string(index)}); }

// A fault of a step: text is a QV_TR text with %1 for the step's name and %2 for what.
Failure StepFault(const char* text, const std::string& where, std::string_view what = {}) {
    return Failure{CTranslation::Fill(text, {where, what})};
}

// The item at a path of indices from the top; null when the path leads nowhere.
CMenuItem* ItemAt(const CMenuDef& menu, const std::vector<long long>& path) {
    // For [1, 0] the walk takes one Next from the first top item, moves to that item's children
    // and takes the first of them. An empty path skips the loop and gives null.
    CMenuItem* chain = menu.FirstItem;
    CMenuItem* item = nullptr;
    for (long long index : path) {
        item = chain;
        for (long long i = 0; item && i < index; ++i) item = item->Next;
        // The loop above does not run for a negative index and would leave the first item of the
        // chain standing, so the sign is tested here too.
        if (!item || index < 0) return nullptr;
        chain = item->FirstChild;
    }
    return item;
}

// Depth-first search that uses path as its stack: on true it holds the indices leading to target,
// on false it is back to what the caller passed in.
bool PathOf(const CMenuItem* chain, const CMenuItem* target, std::vector<long long>& path) {
    long long index = 0;
    for (const CMenuItem* i = chain; i; i = i->Next, ++index) {
        path.push_back(index);
        if (i == target || PathOf(i->FirstChild, target, path)) return true;
        // The index goes again before the next sibling is tried; otherwise the path would collect
        // the indices of items that were searched in vain.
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
    // Gives JSON null both when nothing is current and when the current item cannot be reached
    // from the first top item.
    if (!menu.CurrentItem || !PathOf(menu.FirstItem, menu.CurrentItem, path)) return nullptr;
    return path;
}

// Keeps a missing text (null) apart from an empty one ("").
ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text ? CProjectJson::TextToJson(*text) : ordered_json(nullptr);
}

unsigned CommandId(const json& v, const std::string& where) {
    const std::optional<long long> id = CScriptedUserInterface::WholeNumber(v);
    // The range is tested on the long long, before the cast, so 65536 or -1 is refused instead of
    // turning into some other command's number.
    if (!id || *id <= 0 || *id > 0xFFFF) throw StepFault(QV_TR("Core", "%1: команда — это число от 1 до 65535"), where);
    return static_cast<unsigned>(*id);
}

// Checks the shape of every step before any of them runs.
// A path of indices from the top: an array of whole numbers of 0 or more.
bool IsPath(const json& value) {
    // An empty array passes as a path. That suits "create", where it means the top level; "move"
    // and "rename" refuse it later, in CScriptRun::Existing.
    if (!value.is_array()) return false;
    for (const json& i : value) {
        const std::optional<long long> index = CScriptedUserInterface::WholeNumber(i);
        if (!index || *index < 0) return false;
    }
    return true;
}

std::vector<long long> PathOf(const json& value) {
    std::vector<long long> path;
    // Dereferences without a test: value must already have passed IsPath.
    for (const json& i : value) path.push_back(*CScriptedUserInterface::WholeNumber(i));
    return path;
}

// Throws a Failure at the first fault found. Only the form is judged here, without a document:
// whether a path leads to an item or a command exists shows when the step runs.
void CheckScript(const json& script) {
    if (!script.is_array()) throw Failure{QV_TR("Core", "скрипт должен быть массивом шагов JSON")};
    for (size_t n = 0; n < script.size(); ++n) {
        const json& step = script[n];
        const std::string where = StepName(n);
        if (!step.is_object()) throw StepFault(QV_TR("Core", "%1: шаг должен быть объектом"), where);
        // Counts the keys that say what a step does. {"select": [0], "command": 57643} reaches 2
        // and a step with only "answers" stays at 0; both are refused below. Step relies on this
        // when it takes whatever is left over for a command.
        int kinds = 0;
        for (auto it = step.begin(); it != step.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            if (key == "select") {
                ++kinds;
                if (!value.is_array()) throw StepFault(QV_TR("Core", "%1: select принимает массив индексов"), where);
                for (const json& i : value) {
                    const std::optional<long long> index = CScriptedUserInterface::WholeNumber(i);
                    if (!index || *index < 0) throw StepFault(QV_TR("Core", "%1: select принимает индексы от 0 и больше"), where);
                }
            } else if (key == "command" || key == "query") {
                ++kinds;
                CommandId(value, where);
            } else if (key == "move") {
                ++kinds;
                if (!value.is_array() || value.size() != 2 || !IsPath(value[0]) || !IsPath(value[1]))
                    throw StepFault(QV_TR("Core", "%1: move принимает два пути пунктов, [FROM, ONTO]"), where);
            } else if (key == "paste-text") {
                ++kinds;
                if (!value.is_string()) throw StepFault(QV_TR("Core", "%1: paste-text принимает текст"), where);
            } else if (key == "rename" || key == "create") {
                ++kinds;
                if (!value.is_array() || value.size() != 2 || !IsPath(value[0]) || !value[1].is_string())
                    throw StepFault(QV_TR("Core", "%1: %2 принимает путь пункта и текст"), where, key);
            } else if (key == "answers") {
                if (!value.is_array()) throw StepFault(QV_TR("Core", "%1: answers должен быть массивом"), where);
                // Only the outer form of an answer is checked; its keys are left to the interface
                // that uses it.
                for (const json& a : value)
                    if (!a.is_object()) throw StepFault(QV_TR("Core", "%1: каждый ответ должен быть объектом"), where);
            } else if (key == "index") {
                if (!CScriptedUserInterface::WholeNumber(value))
                    throw StepFault(QV_TR("Core", "%1: index должен быть целым числом"), where);
            } else if (key == "text" || key == "event") {
                if (!value.is_string()) throw StepFault(QV_TR("Core", "%1: %2 должен быть текстом"), where, key);
            } else if (key == "checked") {
                if (!value.is_boolean()) throw StepFault(QV_TR("Core", "%1: checked должен быть true или false"), where);
            } else {
                throw StepFault(QV_TR("Core", "%1: неизвестный ключ %2"), where, key);
            }
        }
        if (kinds != 1)
            throw StepFault(
                QV_TR("Core", "%1: у шага ровно один из ключей select, command, query, move, rename, create и paste-text"),
                where);
        // Tested after the loop because the keys may come in any order, so "command" may not have
        // been seen yet when "answers" turns up.
        if (!step.contains("command") &&
            (step.contains("answers") || step.contains("index") || step.contains("text") ||
             step.contains("event") || step.contains("checked")))
            throw StepFault(QV_TR("Core", "%1: answers и значения элементов управления бывают только у шага command"), where);
    }
}

// "checked" and "text" are printed even when the state has none, as null, while "index" is left
// out altogether.
ordered_json StateLine(size_t n, const CCommandState& state) {
    ordered_json line = ordered_json::object();
    line["step"] = n;
    line["enabled"] = state.enabled;
    line["checked"] = state.checked ? ordered_json(*state.checked) : ordered_json(nullptr);
    line["text"] = TextOrNull(state.text);
    if (state.index) line["index"] = *state.index;
    return line;
}

// Holds what the steps of one run share. The document and the interface are borrowed and must
// outlive it.
class CScriptRun {
public:
    CScriptRun(CQVDoc& doc, CScriptedUserInterface& ui, std::ostream& out, std::ostream& err)
        : m_doc(doc), m_ui(ui), m_out(out), m_err(err) {
        // m_hints is fully constructed by the time the constructor's body runs, so the document
        // gets the address of a finished view.
        m_doc.AddView(&m_hints);
    }
    // Also runs when a step throws, so the document is not left with a pointer to a recorder that
    // is gone.
    ~CScriptRun() { m_doc.RemoveView(&m_hints); }

    // Carries out one step and prints its line. A step that throws prints no line, since the
    // printing comes last. A disabled command, a refused "create" or unused answers only put a
    // message on err, and the run goes on.
    void Step(size_t n, const json& step) {
        const std::string where = StepName(n);
        // A query returns before the hints are cleared and BeginStep is called, and prints the
        // short line of StateLine, without "shown", "undo" or "current".
        if (const auto query = step.find("query"); query != step.end()) {
            const unsigned id = CommandId(*query, where);
            std::optional<CCommandState> state = m_doc.QueryCommand(id);
            if (!state) throw StepFault(QV_TR("Core", "%1: у документа нет команды %2"), where, std::to_string(id));
            m_out << CRunCommand::LineText(StateLine(n, *state)) << "\n";
            return;
        }
        // Without this the line would also list the hints of earlier steps.
        m_hints.hints.clear();
        const auto answers = step.find("answers");
        m_ui.BeginStep(answers == step.end() ? nullptr : &*answers);
        bool disabled = false;
        if (const auto select = step.find("select"); select != step.end()) {
            std::vector<long long> path;
            for (const json& i : *select) path.push_back(*CScriptedUserInterface::WholeNumber(i));
            // ItemAt gives null for an empty path as well, so [] needs its own branch or it would
            // be reported as a path without an item.
            if (path.empty()) {
                m_doc.CurrentMenu.CurrentItem = nullptr;
            } else {
                CMenuItem* item = ItemAt(m_doc.CurrentMenu, path);
                if (!item) throw StepFault(QV_TR("Core", "%1: по пути %2 нет пункта"), where, PathText(path));
                m_doc.SetCurrentItem(item);
            }
        } else if (const auto move = step.find("move"); move != step.end()) {
            // Both paths are resolved before anything moves. In {"move": [[0], [2]]} the target is
            // the third top item as the tree stands now, even if taking out the first one shifts
            // the others.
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
            // [] means the top level and is passed on as a null parent; any other path must lead
            // to an item.
            CMenuItem* parent = parentPath.empty() ? nullptr : Existing((*create)[0], where);
            if (!m_doc.CreateItemFromPlaceholder(parent, CProjectJson::TextFromJson((*create)[1], where), nullptr))
                m_err << "qvrn: " << CTranslation::Fill(QV_TR("Core", "%1: здесь нельзя сделать пункт"), {where}) << "\n";
        } else {
            // CheckScript has made sure that exactly one action key is present, so at this point
            // it is "command" and at() finds it.
            const unsigned id = CommandId(step.at("command"), where);
            std::optional<CCommandState> state = m_doc.QueryCommand(id);
            // A command the document does not know ends the run, unlike one that is merely
            // disabled.
            if (!state) throw StepFault(QV_TR("Core", "%1: у документа нет команды %2"), where, std::to_string(id));
            // As in the designer, a disabled menu item, button or control cannot be used.
            if (!state->enabled) {
                disabled = true;
                m_err << "qvrn: " << CTranslation::Fill(QV_TR("Core", "%1: команда %2 недоступна"), {where, std::to_string(id)})
                      << "\n";
            } else {
                m_doc.OnCommand(id, Args(step));
                if (m_ui.AnswersLeft())
                    m_err << "qvrn: "
                          << CTranslation::Fill(QV_TR("Core", "%1: неиспользованных ответов: %2"),
                                                {where, std::to_string(m_ui.AnswersLeft())})
                          << "\n";
            }
        }
        // The line is built after the step has done its work, so its undo and redo texts,
        // "modified" and "current" describe the state the next step starts from.
        ordered_json shown = m_ui.EndStep();
        m_out << CRunCommand::LineText(Line(n, std::move(shown), disabled)) << "\n";
    }

private:
    // For steps that cannot do without an item: the empty path counts as a fault here, the same as
    // one that leads nowhere.
    CMenuItem* Existing(const json& pathValue, const std::string& where) const {
        const std::vector<long long> path = PathOf(pathValue);
        CMenuItem* item = path.empty() ? nullptr : ItemAt(m_doc.CurrentMenu, path);
        if (!item) throw StepFault(QV_TR("Core", "%1: по пути %2 нет пункта"), where, PathText(path));
        return item;
    }

    // Keys the step lacks leave their fields as CCommandArgs sets them up. The types were settled
    // by CheckScript, so get and the dereference rely on it.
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
        // Present only for a refused command, where it tells an empty "shown" from that of a
        // command that ran and showed nothing.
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
    // When the phrase is missing, dash becomes npos too, so the single test below covers both
    // cases.
    const size_t dash = at == std::string::npos ? at : what.find(" - ", at);
    if (dash == std::string::npos) {
        // Messages of another form lose just their leading tag: "[json.exception.out_of_range.406]
        // number overflow parsing '1e999'" becomes "number overflow parsing '1e999'".
        const size_t tagEnd = what.find("] ");
        return what.rfind("[json.", 0) == 0 && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
    }
    // For the script [1 2] the message ends in "syntax error while parsing array - unexpected
    // number literal; expected ']'". This gives the context "array" and the token "number
    // literal", and so the text that asks for ',' or ']'.
    const std::string context = what.substr(at + kSyntax.size(), dash - at - kSyntax.size());
    const std::string detail = what.substr(dash + 3);
    static const std::string kUnexpected = "unexpected ", kExpected = "; expected ";
    const size_t expected = detail.find(kExpected);
    if (detail.rfind(kUnexpected, 0) != 0 || expected == std::string::npos) return detail;
    const std::string token = detail.substr(kUnexpected.size(), expected - kUnexpected.size());
    // Text after a complete value is reported with the context "value", like a missing value, so
    // it has to be told apart by what was expected before the last two returns.
    if (detail.substr(expected + kExpected.size()) == "end of input")
        return QV_TR("Core", "лишний текст после значения");
    if (context == "object key") return QV_TR("Core", "ожидается ключ");
    if (context == "object separator") return QV_TR("Core", "ожидается ':'");
    if (context == "array") return QV_TR("Core", "ожидается ',' или ']'");
    if (context == "object") return QV_TR("Core", "ожидается ',' или '}'");
    if (token == "end of input") return QV_TR("Core", "не хватает значения");
    return CTranslation::Fill(QV_TR("Core", "не хватает значения перед %1"), {token});
}

// Walks arrays and objects itself because dump() without an indent puts no blanks after commas and
// colons: {"hints":[1,2]} comes out as {"hints": [1, 2]}.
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
            // Wrapping the key in a JSON value lets dump() add the quotes and escapes.
            out += ordered_json(it.key()).dump();
            out += ": ";
            AppendLine(out, it.value());
        }
        out += '}';
    } else {
        // dump() throws on a string that is not valid UTF-8; during a run that ends in RunSteps as
        // a fault.
        out += value.dump();
    }
}
}  // namespace

json CRunCommand::ParseScript(const std::string& text) {
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
        // The parser passes the depth of the parent, 0 for the outermost bracket, so 200 nested
        // levels pass and opening one more is refused. ScriptError is no json::exception, so it
        // leaves ParseScript past both handlers below.
        if (depth >= kMaxDepth &&
            (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start))
            throw ScriptError(
                CTranslation::Fill(QV_TR("Core", "скрипт вложен глубже %1 уровней"), {std::to_string(kMaxDepth)}));
        // Returning false would make the parser drop the value.
        return true;
    };
    try {
        return json::parse(text, limitDepth);
    } catch (const json::parse_error& e) {
        // The byte the parser stopped at, counted from 0 (the length when the text ends early).
        const size_t offset = e.byte ? e.byte - 1 : 0;
        throw ScriptError(CTranslation::Fill(QV_TR("Core", "%1 в байте %2"), {SyntaxFault(e.what()), std::to_string(offset)}));
    } catch (const json::exception& e) {  // a number beyond a double
        // parse_error derives from json::exception, so this broader handler has to stay second. It
        // has no byte offset to add.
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
        // Built inside the try block, so its view is taken off the document before a handler runs.
        // Steps done before the fault keep their effect on doc, and their lines have already been
        // written to out.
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
    return QV_TR("Core",
                 "run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]   выполняет команды дизайнера над проектом");
}

// Returns 2 for a command line it cannot use and 1 when reading, checking, running or saving
// fails.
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
        // Takes effect when the loop reaches it: a bad option further left is reported first, and
        // anything to the right is not looked at.
        if (args[i] == "--help" || args[i] == "-h") {
            return CToolIo::PrintHelp(Usage(), kHelp, out);
        }
        if (args[i] == "-o") {
            if (i + 1 >= args.size() || haveOut) {
                err << "qvrn run: " << QV_TR("Core", "после -o нужен один выходной файл") << "\n";
                return 2;
            }
            // Takes the next word whatever it looks like, so an output name may begin with '-'.
            outPath = args[++i];
            haveOut = true;
        } else if (!args[i].empty() && args[i][0] == '-' && args[i] != "-") {
            err << "qvrn run: " << CTranslation::Fill(QV_TR("Core", "неизвестный параметр %1"), {args[i]}) << "\n";
            return 2;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        err << CToolIo::UsageLine(Usage()) << "\n";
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
    // Comes before the project is opened, so a badly formed last step stops the run before the
    // first one has changed anything.
    if (const std::optional<std::string> fault = CheckSteps(script)) {
        err << "qvrn run: " << files[1] << ": " << *fault << "\n";
        return 1;
    }

    // ui and profile are declared before doc, which reaches them through the pointers in env.
    // Locals are destroyed in reverse order, so the document goes first.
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
        err << "qvrn run: " << CTranslation::Fill(QV_TR("Core", "не удаётся открыть %1"), {files[0]}) << "\n";
        return 1;
    }
    if (!doc.ReadNote().empty()) err << "qvrn run: " << files[0] << ": " << doc.ReadNote() << "\n";
    std::optional<CProjectJson::CodePageScope> scope;
    // Needs the open document for its Charset. The optional lives until Run returns, so the scope
    // spans the steps and the save; without --code-page none is created.
    if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, doc.CurrentMenu.Charset));
    // Leaving here after a failed step means OUT is not written with a half-run script.
    if (RunSteps(script, doc, ui, out, err) != 0) return 1;
    out.flush();
    // Without -o the changed document is simply dropped and the printed lines are the whole
    // result.
    if (haveOut && !doc.OnSaveDocument(outPath)) {
        err << "qvrn run: " << CTranslation::Fill(QV_TR("Core", "не удаётся записать %1"), {outPath}) << "\n";
        return 1;
    }
    return 0;
}
