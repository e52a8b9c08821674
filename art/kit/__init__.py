"""The workshop for modelled scenes; see art/README.md."""
