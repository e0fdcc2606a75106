#pragma once
// The checking run: thirty steps that find and repair what earlier versions, interrupted runs and
// transfers left inconsistent in the open company database, with a report of its findings in the
// print preview. It asks nothing and cannot be cancelled.

namespace zelvo {

void Tarkastusajo();

}  // namespace zelvo
