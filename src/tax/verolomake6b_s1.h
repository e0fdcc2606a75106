#pragma once
// Page 1 of form 6B, the corporate income-tax return: the company's identification and general
// facts, the business line and bank, I the shareholders, II the company's flats used by them and
// III the dividend and the changes of share capital.

namespace zelvo {

struct Verolomakeajo;

// Prints page 1 over its image (the job's first page) and writes its lines into form 6B's open
// record; every missing or wrong value is an error line. Four shareholders are printed, all are
// filed. The run's tax year picks the page image and the year's own fields (2010: the tax office,
// the confirmed financial statements, "700:1"). Ends with a page break.
void Verolomake6BSivu1(Verolomakeajo& ajo);

}  // namespace zelvo
