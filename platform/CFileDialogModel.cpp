/*
 * Holds the data of a file dialog and checks the path chosen in it. SetControls runs its refusals
 * first and stores the path last, so a refused OK leaves the earlier path in place.
 */
#include "platform/CFileDialogModel.h"
#include "platform/CTranslation.h"

#include <filesystem>
#include <system_error>

CFileDialogModel::CFileDialogModel(bool openFileDialog, std::string defaultExt, std::string initialName,
                                   unsigned flags, std::string filter, std::string title)
    : m_bOpenFileDialog(openFileDialog),
      m_strDefExt(std::move(defaultExt)),
      m_strInitialName(std::move(initialName)),
      m_flags(flags),
      m_strFilter(std::move(filter)),
      m_strTitle(std::move(title)) {}

CControlValues CFileDialogModel::GetControls() const { return {{"path", m_strInitialName}}; }

std::optional<std::string> CFileDialogModel::SetControls(const CControlValues& values) {
    auto it = values.find("path");
    if (it == values.end()) return QV_TR("Core", "Выберите файл.");
    const std::string* path = std::get_if<std::string>(&it->second);
    if (!path || path->empty()) return QV_TR("Core", "Выберите файл.");
    // A path ending in a separator names no file: the caller would add an extension
    // and write a hidden ".js" or ".qvrp" into the folder.
    if (path->back() == '/' || path->back() == '\\') return QV_TR("Core", "Выберите файл.");
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(*path, ec);
    // When no absolute path can be formed, the path goes on as entered. Passing ec below keeps
    // is_regular_file from throwing, so a file that cannot be examined counts as not found.
    if (ec) full = *path;
    if ((m_flags & OFN_FILEMUSTEXIST) && !std::filesystem::is_regular_file(full, ec))
        return CTranslation::Fill(QV_TR("Core", "%1\nФайл не найден.\nПроверьте правильность имени файла."), {full.string()});
    // Resolves "." and ".." by text alone, without following links: "/a/b/../c.js" becomes
    // "/a/c.js".
    m_strPathName = full.lexically_normal().string();
    return std::nullopt;
}
