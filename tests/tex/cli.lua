-- SPDX-FileCopyrightText: 2026 The Velkaro developers
--
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The LaTeX package's Lua code with velkaro-cli's arguments, for the test that
-- holds the two to the same output:
--   cli.lua spell [--base 10|12] [--SWITCH ...] [--] NUMBER | A..B ...
--   cli.lua numerals [--base 10|12] [--marks dots|lines|none] [--OPTION ...] [--] NUMBER | A..B ...
--   cli.lua switches | numeral-options   (the flags, one a line)
--   cli.lua random COUNT BITS            (COUNT numbers below 2^BITS, the same each run)
local velkaro = require("velkaro-numerals")
local tables = require("velkaro-numerals-tables")

local command = arg[1]
if command == "switches" then
  for _, flag in ipairs(tables.switches) do print(flag) end
  return
elseif command == "numeral-options" then
  for _, field in ipairs({"ring", "highest_first", "sign"}) do print(tables.numerals.options[field]) end
  return
elseif command == "random" then
  math.randomseed(2026)
  local bits = tonumber(arg[3])
  for _ = 1, tonumber(arg[2]) do print(math.random(0, (1 << bits) - 1)) end
  return
end

local options = {base = 12, marks = "dots"}
local numeral_fields = {}
for field, flag in pairs(tables.numerals.options) do numeral_fields[flag] = field end
local inputs = {}
local i = 2
local options_end = false
while i <= #arg do
  local word = arg[i]
  if not options_end and word == "--" then
    options_end = true
  elseif not options_end and (word == "--base" or word == "--marks") then
    i = i + 1
    options[word:sub(3)] = word == "--base" and tonumber(arg[i]) or arg[i]
  elseif not options_end and word:sub(1, 2) == "--" then
    local flag = word:sub(3)
    options[command == "numerals" and assert(numeral_fields[flag], word) or flag] = true
  else
    inputs[#inputs + 1] = word
  end
  i = i + 1
end

local out = {}
local function each(n)
  local magnitude = n < 0 and -n or n
  if command == "spell" then
    out[#out + 1] = velkaro.words(magnitude, options.base, options)
  else
    out[#out + 1] = velkaro.numerals(magnitude, n < 0, options.base, options)
  end
  if #out >= 4096 then
    io.write(table.concat(out, "\n"), "\n")
    out = {}
  end
end
for _, input in ipairs(inputs) do
  local first, last = input:match("^(%-?%d+)%.%.(%-?%d+)$")
  if first then
    local step = tonumber(first) <= tonumber(last) and 1 or -1
    for n = math.tointeger(tonumber(first)), math.tointeger(tonumber(last)), step do each(n) end
  else
    each(math.tointeger(tonumber(input)))
  end
end
if #out > 0 then io.write(table.concat(out, "\n"), "\n") end
