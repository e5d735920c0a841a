import sys
import avatars
avatars.build()
for m in sys.argv[1:]:
    __import__(m).build()
