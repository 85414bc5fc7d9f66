#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "document/CQVDoc.h"
#include "document/export/CPreviewWriter.h"

// A styles folder made of the grey fixture picture and a private temporary folder
// for the preview, both removed again at the end; points XDG_RUNTIME_DIR at the
// latter while it lives, so the preview's pictures land there.
class CDecorationFolders {
public:
    CDecorationFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-styles-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        m_root = pattern;
        m_styles = m_root + "/styles/";
        std::filesystem::create_directories(m_styles);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) m_oldRuntime = old;
        m_hadRuntime = std::getenv("XDG_RUNTIME_DIR") != nullptr;
        setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
    }
    ~CDecorationFolders() {
        if (m_hadRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    CDecorationFolders(const CDecorationFolders&) = delete;
    CDecorationFolders& operator=(const CDecorationFolders&) = delete;

    // Puts the grey fixture into the styles folder under each name.
    void AddPictures(std::initializer_list<const char*> names) {
        for (const char* name : names)
            std::filesystem::copy_file(std::string(QV_TEST_DATA) + "/decoration/grey.gif", m_styles + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    const std::string& Styles() const { return m_styles; }
    // Writes the preview of doc as a preview window does, into a folder of its own here.
    void ShowPreview(const CQVDoc& doc) {
        std::filesystem::create_directories(m_root + "/view/");
        m_writer.Write(doc.CurrentMenu, doc.PreviewLook(), m_root + "/view/");
    }
    // Where the preview's copies go.
    std::string Preview(const std::string& name) const { return m_root + "/view/" + name; }
    bool InPreview(const std::string& name) const { return std::filesystem::exists(Preview(name)); }
    // Colour table entry i of a preview copy, as red, green, blue; the fixture's entry 2
    // is the grey of level 128, which becomes exactly the tint.
    std::vector<unsigned char> Entry(const std::string& name, size_t i) const {
        std::ifstream in(Preview(name), std::ios::binary);
        std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.size() < 16 + 3 * i) return {};
        return std::vector<unsigned char>(bytes.begin() + 13 + 3 * i, bytes.begin() + 16 + 3 * i);
    }

private:
    std::string m_root;
    CPreviewWriter m_writer;
    std::string m_styles;
    std::string m_oldRuntime;
    bool m_hadRuntime = false;
};
