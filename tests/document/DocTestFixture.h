/*
 * Gives each document test a real CQVDoc that works on a scratch folder, with recorded instead of
 * shown messages. SetUp builds the folders, redirects XDG_RUNTIME_DIR, opens a profile file and
 * creates a new document on them; TearDown undoes this in reverse. Documents made by MakeDoc share
 * one profile and one UI, so what one document stores there is visible to the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "support/CRecordingUI.h"
#include "support/CRecordingView.h"

// A document on a scratch folder: its own profile file, styles folder and temporary
// folder (XDG_RUNTIME_DIR points into the scratch folder).
class DocTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvdocXXXXXX").string();
        dir = mkdtemp(tmpl.data());
        std::filesystem::create_directories(dir / "styles");
        std::filesystem::create_directories(dir / "runtime");
        std::filesystem::create_directories(dir / "out");
        // Remembers whether the variable existed at all, because TearDown has to tell an unset
        // variable from an empty one.
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = v, hadRuntime = true;
        // Comes before MakeDoc, so the document is created with the scratch folder already in
        // force.
        setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
        profile = std::make_unique<CProfile>((dir / "profile.conf").string());
        doc = MakeDoc();
    }
    void TearDown() override {
        // The document goes first, while its folders and the redirected variable still exist.
        doc.reset();
        hadRuntime ? setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        // A test may have ended early with the folder closed, and remove_all could not delete its
        // files then. The error code keeps both calls from throwing.
        std::filesystem::permissions(dir / "out", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }

    std::unique_ptr<CQVDoc> MakeDoc() {
        CDocEnvironment env;
        env.ui = &ui;
        env.profile = profile.get();
        env.stylesDir = (dir / "styles").string() + "/";
        // The document receives plain pointers to ui and profile, so both must outlive it. The
        // member order below ensures that for doc, as members are destroyed from the last to the
        // first.
        auto d = std::make_unique<CQVDoc>(env);
        d->OnNewDocument();
        return d;
    }

    std::string TempDir() const { return (dir / "runtime" / "quorvane").string() + "/"; }
    std::string Out(const std::string& name) const { return (dir / "out" / name).string(); }

    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A GIF of two grey colours, enough for tinting.
    static std::string TinyGif() {
        std::string g = "GIF89a";
        // The lengths are given because the bytes contain zeros, at which a plain literal would
        // end. Flag byte 0x80 announces two entries, here levels 128 and 200, and no image data
        // follows.
        g += std::string("\x01\x00\x01\x00\x80\x00\x00", 7);
        g += std::string("\x80\x80\x80\xC8\xC8\xC8", 6);
        g += ";";
        return g;
    }
    // Makes the four pictures of set n, as b3.gif, s3.gif, r3.gif and l3.gif for n = 3.
    void AddStylePictures(int n) {
        for (const char* p : {"b", "s", "r", "l"})
            WriteFile(dir / "styles" / (std::string(p) + std::to_string(n) + ".gif"), TinyGif());
    }

    std::filesystem::path dir;
    std::string savedRuntime;
    bool hadRuntime = false;
    CRecordingUI ui;
    std::unique_ptr<CProfile> profile;
    std::unique_ptr<CQVDoc> doc;
};
