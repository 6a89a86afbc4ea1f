#!/usr/bin/env bash
exec tools/tidy
