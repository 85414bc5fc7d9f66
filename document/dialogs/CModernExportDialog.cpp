/*
 * Exchanges the compact width, held to 0 through 10000, and the label.
 */
#include "document/dialogs/CModernExportDialog.h"

#include "document/export/CModernExport.h"

void CModernExportDialog::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_COMPACT_BELOW, CompactBelow, 0, CModernExport::kMaxCompactBelow);
    dx.Text(IDC_LABEL, Label);
}
