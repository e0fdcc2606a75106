#pragma once
// The file choice of print forms, label layouts and other definition files: the files of the
// current folder that a pattern matches, offered in the choice list.

#include <QString>

namespace zelvo {

// Lists the files matching the patterns (separated by ",", each possibly with a folder) and lets the
// user pick one under the title, the preset name's line chosen first (the first line when the
// preset is not there); returns the name without its folder. A cancel returns an empty text
// with KysymysPeruttu set. With no matching file the options' "Filelista"/"EiOle" text (or the
// standard one) is shown, KysymysPeruttu becomes -1 and the answer is empty.
QString TiedostoValitse(const QString& kuvio, const QString& otsikko, const QString& esivalinta,
                        const QString& optiot);

}  // namespace zelvo
