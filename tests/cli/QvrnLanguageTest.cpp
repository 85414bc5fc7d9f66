/*
 * Starts the real qvrn program under different locale variables and checks which language its
 * messages, help and usage texts come in. Each run goes through the shell, with both streams sent
 * to temporary files that are read back and deleted. A private configuration folder keeps the
 * user's own settings out; one test puts a language setting there and removes it again, because
 * later runs share the folder. English and Russian output are compared with fixed texts and, for
 * the help, with each other line by line.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Output {
    int status;
    std::string out, err;
};

// Deletes the file after reading, so each output can be fetched once and the next run starts
// without leftovers. A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    return text;
}

// The real program run with the given environment (and a profile folder of its own).
Output Qvrn(const std::string& environment, const std::string& args) {
    const std::string base = "/tmp/qv-cli-lang-" + std::to_string(getpid());
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed first or the machine's
    // own locale could win. The assignments in environment come after that, which lets a test set
    // LC_MESSAGES again.
    const std::string command = "env -u LC_ALL -u LC_MESSAGES " + environment + " " QV_QVRN " " + args + " >" + base +
                                ".out 2>" + base + ".err";
    const int status = std::system(command.c_str());
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has to
    // return an Output.
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), Slurp(base + ".out"), Slurp(base + ".err")};
}

// These four strings build on each other and are initialised in the order they are written, so the
// order has to stay.
const std::string kConfig = "/tmp/qv-cli-lang-config-" + std::to_string(getpid());
const std::string kNoProfile = "XDG_CONFIG_HOME=" + kConfig;
const std::string kEnglish = kNoProfile + " LANG=en_US.UTF-8";
const std::string kRussian = kNoProfile + " LANG=ru_RU.UTF-8";

// The lines of the help's list of commands, from the line after its heading to the blank line.
std::vector<std::string> CommandLines(const std::string& help, const std::string& heading) {
    std::vector<std::string> lines;
    // The heading has to be present. For "Commands:" found at position p the list starts at p + 9
    // + 1, behind the line break.
    std::istringstream in(help.substr(help.find(heading + "\n") + heading.size() + 1));
    for (std::string line; std::getline(in, line) && !line.empty();) lines.push_back(line);
    return lines;
}

// The first n characters of a UTF-8 line (all of it when it is shorter).
std::string Characters(const std::string& line, size_t n) {
    // Each round steps over one lead byte and then over its continuation bytes, which have the bit
    // pattern 10xxxxxx. For "Файл" and n = 2, at goes from 0 to 2 to 4 and the result is "Фа".
    size_t at = 0;
    for (size_t chars = 0; at < line.size() && chars < n; ++chars)
        do ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80);
    return line.substr(0, at);
}

}  // namespace

TEST(QvrnLanguage, TheCoresMessagesFollowTheLocaleAndTheSetting) {
    const std::string russian = "Файл повреждён: проект в нём обрывается раньше своего конца.\n";
    const std::string english = "The file is damaged: the project in it breaks off before its end.\n";
    const std::string dump = "dump '" QV_TEST_DATA "/broken/cut-in-item.qvrp'";
    EXPECT_EQ(Qvrn(kEnglish, dump).err, english);
    EXPECT_EQ(Qvrn(kRussian, dump).err, russian);
    // A locale that names no language gives Russian, so English has to be asked for.
    EXPECT_EQ(Qvrn(kNoProfile + " LANG=C", dump).err, russian);
    EXPECT_EQ(Qvrn(kEnglish + " LC_MESSAGES=ru_RU.UTF-8", dump).err, russian);
    EXPECT_EQ(Qvrn(kEnglish, dump).status, 1);

    // The designer's setting is the user's choice over the locale.
    std::system(("mkdir -p " + kConfig + "/Orvanta").c_str());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next run reads it.
    std::ofstream(kConfig + "/Orvanta/Quorvane.conf") << "[Settings]\nLanguage=en\n";
    EXPECT_EQ(Qvrn(kRussian, dump).err, english);
    EXPECT_EQ(Qvrn(kRussian, "dump").err,
              "qvrn dump: no project file given\nusage: qvrn dump PROJECT.qvrp [-o OUT.json] [--code-page CP]\n");
    std::system(("rm -rf " + kConfig).c_str());
}

TEST(QvrnLanguage, HelpUsageAndLeadInsAreInTheChosenLanguage) {
    const Output englishHelp = Qvrn(kEnglish, "--help");
    const Output russianHelp = Qvrn(kRussian, "--help");
    EXPECT_EQ(englishHelp.status, 0);
    EXPECT_EQ(russianHelp.status, 0);
    EXPECT_EQ(englishHelp.out.rfind("usage: qvrn COMMAND [ARGS]\n       qvrn COMMAND --help\n", 0), 0u);
    // The second line is indented by the width of the lead-in: 7 characters for "usage: ", 15 for
    // the Russian word with its colon and space.
    EXPECT_EQ(russianHelp.out.rfind("использование: qvrn COMMAND [ARGS]\n               qvrn COMMAND --help\n", 0), 0u);
    EXPECT_NE(englishHelp.out.find("Exit status: 0 done"), std::string::npos);
    EXPECT_NE(russianHelp.out.find("Код завершения: 0 — готово"), std::string::npos);

    // The same commands on the same lines, each summary from the same column, counted in
    // characters: the syntax and the indent are those of every language.
    const std::vector<std::string> english = CommandLines(englishHelp.out, "Commands:");
    const std::vector<std::string> russian = CommandLines(russianHelp.out, "Команды:");
    ASSERT_EQ(english.size(), russian.size());
    // Keeps two empty lists from passing as equal, and makes the access to russian[0] below valid.
    ASSERT_GT(english.size(), 10u);
    for (size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(Characters(russian[i], 31), Characters(english[i], 31)) << russian[i];
        EXPECT_EQ(russian[i].size() > 31, english[i].size() > 31) << russian[i];
    }
    EXPECT_EQ(russian[0], "  new OUT.qvrp                 новый проект, как его делает «Файл > Новый»");

    struct Case {
        const char* args;
        int status;
        const char* english;
        const char* russian;
    } const cases[] = {
        {"resave --help", 0,
         "usage: qvrn resave PROJECT.qvrp OUT.qvrp\nReads a project file of any version and writes it as version 4.14",
         "использование: qvrn resave PROJECT.qvrp OUT.qvrp\nЧитает файл проекта любой версии"},
        {"dump a.qvrp --fast", 2,
         "qvrn dump: unknown option --fast\nusage: qvrn dump PROJECT.qvrp [-o OUT.json] [--code-page CP]\n",
         "qvrn dump: неизвестный параметр --fast\nиспользование: qvrn dump PROJECT.qvrp [-o OUT.json] [--code-page CP]\n"},
        {"frob", 2, "qvrn: unknown command 'frob'\nRun 'qvrn --help' for the list of commands.\n",
         "qvrn: неизвестная команда «frob»\nСписок команд даёт «qvrn --help».\n"},
        {"--version", 0, "), writes project files QVRN4.14\n", "), записывает файлы проектов QVRN4.14\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Output en = Qvrn(kEnglish, c.args), ru = Qvrn(kRussian, c.args);
        EXPECT_EQ(en.status, c.status);
        EXPECT_EQ(ru.status, c.status);
        // Help goes to standard output and usage errors to standard error; searching both joined
        // lets one table hold either kind.
        EXPECT_NE((en.out + en.err).find(c.english), std::string::npos) << en.out << en.err;
        EXPECT_NE((ru.out + ru.err).find(c.russian), std::string::npos) << ru.out << ru.err;
    }
}
