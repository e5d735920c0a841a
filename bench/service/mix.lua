-- wrk script for the leaderboard service: posts the game's forms.
--   MODE=mix  (default) 90% ranking reads of a random level kind, 10% score updates of a random
--             player on a random level kind
--   MODE=fill every player posts a score on every level kind once, then as in mix
--   MODE=read   ranking reads only;  MODE=update  score updates only
-- SECRETS names a file with one player's user id a line (written by run.sh); THREADS is wrk's
-- -t, so that the threads share the fill out between them.

local mode = os.getenv("MODE") or "mix"
local form = { ["Content-Type"] = "application/x-www-form-urlencoded" }
local secrets = {}
local threads = 0 -- in the setup state: threads made so far
local sent = 0 -- in each thread: requests made so far

function setup(thread)
   thread:set("id", threads)
   threads = threads + 1
end

function init(args)
   for line in io.lines(os.getenv("SECRETS")) do
      secrets[#secrets + 1] = line
   end
   math.randomseed(os.time() * 1000 + id)
   stride = tonumber(os.getenv("THREADS") or "1")
end

local function update(player, level)
   local score = string.format("%.2f", 1000 + math.random() * 99000)
   local body = "userId=" .. secrets[player] .. "&level=" .. level .. "&score=" .. score
   return wrk.format("POST", "/user/update-level", form, body)
end

function request()
   local n = id + sent * stride
   sent = sent + 1
   if mode == "fill" and n < #secrets * 8 then
      return update(n % #secrets + 1, math.floor(n / #secrets))
   end
   if mode == "update" then
      return update(math.random(1, #secrets), math.random(0, 7))
   end
   if mode == "read" or math.random() < 0.9 then
      return wrk.format("POST", "/user/leaderboard", form, "level=" .. math.random(0, 7))
   end
   return update(math.random(1, #secrets), math.random(0, 7))
end
