#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// qvrn's report of a project cut short, run with the given environment and profile folder.
std::string ReportOfADamagedProject(const std::string& environment) {
    const std::string errFile = "/tmp/qv-cli-lang-" + std::to_string(getpid());
    const std::string command = "env -u LC_ALL -u LC_MESSAGES " + environment + " " QV_QVRN " dump '" QV_TEST_DATA
                                "/broken/cut-in-item.qvrp' >/dev/null 2>" + errFile;
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
    std::ifstream in(errFile, std::ios::binary);
    const std::string err{std::istreambuf_iterator<char>(in), {}};
    std::remove(errFile.c_str());
    return err;
}

}  // namespace

TEST(QvrnLanguage, TheCoresMessagesFollowTheLocaleAndTheSetting) {
    const std::string config = "/tmp/qv-cli-lang-config-" + std::to_string(getpid());
    const std::string russian = "Файл повреждён: проект в нём обрывается раньше своего конца.\n";
    const std::string english = "The file is damaged: the project in it breaks off before its end.\n";
    const std::string noProfile = "XDG_CONFIG_HOME=" + config;
    EXPECT_EQ(ReportOfADamagedProject(noProfile + " LANG=en_US.UTF-8"), english);
    EXPECT_EQ(ReportOfADamagedProject(noProfile + " LANG=ru_RU.UTF-8"), russian);
    EXPECT_EQ(ReportOfADamagedProject(noProfile + " LANG=C"), russian);
    EXPECT_EQ(ReportOfADamagedProject(noProfile + " LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8"), russian);

    // The designer's setting is the user's choice over the locale.
    std::system(("mkdir -p " + config + "/Orvanta").c_str());
    std::ofstream(config + "/Orvanta/Quorvane.conf") << "[Settings]\nLanguage=en\n";
    EXPECT_EQ(ReportOfADamagedProject(noProfile + " LANG=ru_RU.UTF-8"), english);
    std::system(("rm -rf " + config).c_str());
}
