#pragma once
// Form 72, the list of shareholders: made when the list has five rows or more, it prints the first
// 17 with what was paid to them. It has no record of its own; form 6B files every shareholder.

namespace zelvo {

struct Verolomakeajo;

void Verolomake72(Verolomakeajo& ajo);

}  // namespace zelvo
