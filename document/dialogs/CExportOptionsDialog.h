#pragma once
#include "platform/CTranslation.h"
#include <cstdint>
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

// The export options dialog (template 150): the URL prefix, where the decoration
// pictures lie on the web site, and whether the export is for the preview or a web site.
// Controls: 1001 URL prefix, 1002 style location (texts), 1038 "Предпросмотра" and
// 1039 "Web сайта" (radio buttons, true for the checked one).
class CExportOptionsDialog : public CDialogModel {
public:
    enum : int { IDC_URL_PREFIX = 1001, IDC_IMAGE_PREFIX = 1002, IDC_FOR_PREVIEW = 1038, IDC_FOR_WEB = 1039 };

    std::string UrlPrefix;
    std::string ImagePrefix;
    int32_t ExportForWeb = 0;  // radio index: 0 preview, 1 web site

    int TemplateId() const override { return IDD_EXPORT_OPTIONS; }
    std::string Caption() const override { return QV_TR("Core", "Параметры экспортирования"); }
    CControlValues GetControls() const override;
    // Radio buttons are applied first, as clicks (with their effect on the style
    // location); then the texts of the edits that the chosen radio leaves enabled.
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // ---- behaviour of the open dialog, on its control values ----
    // The two edits are enabled only while "Web сайта" is chosen.
    static bool EditsEnabled(int radioIndex) { return radioIndex == 1; }
    static int RadioIndex(const CControlValues& controls);
    // "Предпросмотра": the pictures lie beside the page, so the style location is emptied.
    static void OnClickPreview(CControlValues& controls);
    // "Web сайта": the style location starts at the site's root.
    static void OnClickWebSite(CControlValues& controls);

    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;
    // A click on a radio button that was not chosen has the effect of that click.
    bool OnControlChanged(int controlId, CControlValues& shown) const override;
};
