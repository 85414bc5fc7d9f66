/*
 * Edits two path prefixes and a choice between preview and web site export. Choosing a radio also
 * rewrites the image prefix, so the click routines change a set of control values, not the model.
 * The live dialog and the final SetControls both go through these routines and so follow the same
 * rule. The model changes only at the end of SetControls, after every check has passed.
 */
#include "document/CExportOptionsDialog.h"

namespace {
const std::string kUrl = std::to_string(CExportOptionsDialog::IDC_URL_PREFIX);
const std::string kImage = std::to_string(CExportOptionsDialog::IDC_IMAGE_PREFIX);
const std::string kPreview = std::to_string(CExportOptionsDialog::IDC_FOR_PREVIEW);
const std::string kWeb = std::to_string(CExportOptionsDialog::IDC_FOR_WEB);

// Tells whether key holds a flag and puts it in checked. A missing key or another kind returns
// false and leaves checked alone, so callers set it beforehand.
bool CheckedIn(const CControlValues& values, const std::string& key, bool& checked) {
    auto it = values.find(key);
    if (it == values.end()) return false;
    if (const bool* b = std::get_if<bool>(&it->second)) {
        checked = *b;
        return true;
    }
    if (const long long* n = std::get_if<long long>(&it->second)) {
        checked = *n != 0;
        return true;
    }
    return false;
}
}  // namespace

// Any ExportForWeb other than 1 shows as preview, so exactly one radio is on.
CControlValues CExportOptionsDialog::GetControls() const {
    return {{kUrl, UrlPrefix}, {kImage, ImagePrefix}, {kPreview, ExportForWeb != 1}, {kWeb, ExportForWeb == 1}};
}

// Looks at the web radio alone; if it is missing or is not a flag, the answer is 0, preview.
int CExportOptionsDialog::RadioIndex(const CControlValues& controls) {
    bool web = false;
    return CheckedIn(controls, kWeb, web) && web ? 1 : 0;
}

void CExportOptionsDialog::OnClickPreview(CControlValues& controls) {
    controls[kPreview] = true;
    controls[kWeb] = false;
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

// Reacts only to a radio being switched on. The other radio's switching off is ignored, or it
// could overwrite the image prefix just set.
bool CExportOptionsDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    bool checked = false;
    if (controlId == IDC_FOR_WEB && CheckedIn(shown, kWeb, checked) && checked) {
        OnClickWebSite(shown);
        return true;
    }
    if (controlId == IDC_FOR_PREVIEW && CheckedIn(shown, kPreview, checked) && checked) {
        OnClickPreview(shown);
        return true;
    }
    return false;
}

std::optional<std::string> CExportOptionsDialog::SetControls(const CControlValues& values) {
    // Starts from the stored state and replays the click, so a lone web flag has its full effect:
    // from preview with image prefix "img/", it gives index 1 and "/". A web flag that is off
    // counts as a click on preview.
    CControlValues controls = GetControls();
    bool checked = false;
    // A click on the radio that is already chosen changes nothing.
    if (CheckedIn(values, kWeb, checked) && checked && RadioIndex(controls) != 1) OnClickWebSite(controls);
    else if (CheckedIn(values, kPreview, checked) && checked && RadioIndex(controls) != 0) OnClickPreview(controls);
    else if (CheckedIn(values, kWeb, checked) && !checked && RadioIndex(controls) != 0) OnClickPreview(controls);

    const int index = RadioIndex(controls);
    std::string url = std::get<std::string>(controls[kUrl]);
    std::string image = std::get<std::string>(controls[kImage]);
    // The typed texts come after the click, so a given image prefix wins over the one the click
    // set. When the edits are disabled, given texts are ignored, not refused.
    if (EditsEnabled(index)) {
        for (auto [key, target] : {std::pair{&kUrl, &url}, std::pair{&kImage, &image}}) {
            auto it = values.find(*key);
            if (it == values.end()) continue;
            const std::string* text = std::get_if<std::string>(&it->second);
            if (!text) return "Invalid value for control " + *key + ".";
            *target = *text;
        }
    }
    UrlPrefix = url;
    ImagePrefix = image;
    ExportForWeb = index;
    return std::nullopt;
}
