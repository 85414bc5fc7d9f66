/*
 * Holds two prefixes and a choice between preview and web site, shown as two radio buttons.
 * Choosing a radio also rewrites the image prefix, both while the dialog is open, through
 * OnControlChanged, and when SetControls replays the choice before it applies the typed texts.
 */
#include "document/dialogs/CExportOptionsDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "platform/CTranslation.h"

namespace {
const std::string kUrl = CDialogExchange::Key(CExportOptionsDialog::IDC_URL_PREFIX);
const std::string kImage = CDialogExchange::Key(CExportOptionsDialog::IDC_IMAGE_PREFIX);
const std::string kPreview = CDialogExchange::Key(CExportOptionsDialog::IDC_FOR_PREVIEW);
const std::string kWeb = CDialogExchange::Key(CExportOptionsDialog::IDC_FOR_WEB);
}  // namespace

CControlValues CExportOptionsDialog::GetControls() const {
    // Any ExportForWeb other than 1 shows as preview, so exactly one radio is set.
    return {{kUrl, UrlPrefix}, {kImage, ImagePrefix}, {kPreview, ExportForWeb != 1}, {kWeb, ExportForWeb == 1}};
}

// Looks only at the web radio; a missing one counts as preview.
int CExportOptionsDialog::RadioIndex(const CControlValues& controls) {
    return CDialogExchange::Checked(controls, IDC_FOR_WEB) ? 1 : 0;
}

void CExportOptionsDialog::OnClickPreview(CControlValues& controls) {
    controls[kPreview] = true;
    controls[kWeb] = false;
    // Discards any typed image prefix; the URL prefix stays.
    controls[kImage] = std::string();
}

void CExportOptionsDialog::OnClickWebSite(CControlValues& controls) {
    controls[kPreview] = false;
    controls[kWeb] = true;
    controls[kImage] = std::string("/");
}

bool CExportOptionsDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    if (controlId == IDC_URL_PREFIX || controlId == IDC_IMAGE_PREFIX) return EditsEnabled(RadioIndex(shown));
    return true;
}

bool CExportOptionsDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    // Reacts only to a radio that is now checked, so the one losing its mark does not rewrite the
    // prefix again.
    if (controlId == IDC_FOR_WEB && CDialogExchange::Checked(shown, IDC_FOR_WEB)) {
        OnClickWebSite(shown);
        return true;
    }
    if (controlId == IDC_FOR_PREVIEW && CDialogExchange::Checked(shown, IDC_FOR_PREVIEW)) {
        OnClickPreview(shown);
        return true;
    }
    return false;
}

std::optional<std::string> CExportOptionsDialog::SetControls(const CControlValues& values) {
    CControlValues controls = GetControls();
    // Kept optional to tell "not given" from "off": web off alone selects preview, but preview off
    // alone changes nothing. If both are on, web wins.
    const std::optional<bool> web = CDialogExchange::Flag(values, IDC_FOR_WEB);
    const std::optional<bool> preview = CDialogExchange::Flag(values, IDC_FOR_PREVIEW);
    // A click on the radio that is already chosen changes nothing.
    if (web == true && RadioIndex(controls) != 1) OnClickWebSite(controls);
    else if (preview == true && RadioIndex(controls) != 0) OnClickPreview(controls);
    else if (web == false && RadioIndex(controls) != 0) OnClickPreview(controls);

    const int index = RadioIndex(controls);
    // Works on copies, so a refused value leaves all three members unchanged.
    std::string url = std::get<std::string>(controls[kUrl]);
    std::string image = std::get<std::string>(controls[kImage]);
    // Runs after the click was replayed, so a given image prefix replaces the "/" set by it. Texts
    // for disabled fields are ignored.
    if (EditsEnabled(index)) {
        for (auto [key, target] : {std::pair{&kUrl, &url}, std::pair{&kImage, &image}}) {
            auto it = values.find(*key);
            if (it == values.end()) continue;
            // A number is refused here, not turned into digits as TextOf would do.
            const std::string* text = std::get_if<std::string>(&it->second);
            if (!text) return CTranslation::Fill(QV_TR("Core", "Неверное значение для элемента %1."), {*key});
            *target = *text;
        }
    }
    UrlPrefix = url;
    ImagePrefix = image;
    ExportForWeb = index;
    return std::nullopt;
}
