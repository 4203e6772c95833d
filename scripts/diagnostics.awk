# Shortens a build's output: no command lines, no include chains, and a header's error once, not once for each file.
/^FAILED: / { getline; hidden = 0; notes = 0; next }
/^(ninja: (Entering|no work)|In file included from|[0-9]+ (errors?|warnings?).* generated)/ { next }
/(error|warning): / { hidden = seen[$0]++; notes = 0 }
/ note: / && ++notes > 4 { hidden = 1 }
/^ninja: / { hidden = 0 }
!hidden { gsub(/\.\.\/\.\.\//, ""); print substr($0, 1, 400) }
