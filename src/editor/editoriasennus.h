#pragma once
// Registers the editor's openers: "frmMDIParent" shows the editor; "frmMDIParent.AsiakirjaAvaa"
// shows it and opens the file named by the first argument (the report output's RTF file).

namespace zelvo {

void EditoriAsenna();

}  // namespace zelvo
